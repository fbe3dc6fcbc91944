/*
 * Accepts drops from construction on, leaves the drag check to luAcceptThumbnailDrag and passes
 * each drop on as a signal with luDropSource's widget.
 */
#include "luimagebutton.h"

#include "luthumbnaildrop.h"

#include <QDropEvent>

LuImageButton::LuImageButton(const QString& text, QWidget* parent, const QString& name) : QPushButton(text, parent)
{
    setObjectName(name);
    setAcceptDrops(true);
}

void LuImageButton::dragEnterEvent(QDragEnterEvent* event)
{
    luAcceptThumbnailDrag(event);
}

void LuImageButton::dropEvent(QDropEvent* event)
{
    emit iconDropped(luDropSource(event));
}
