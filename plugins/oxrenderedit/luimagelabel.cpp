/*
 * Takes drops from construction on, lets luAcceptThumbnailDrag judge the drag and emits
 * iconDropped with the widget luDropSource finds for the drop.
 */
#include "luimagelabel.h"

#include "luthumbnaildrop.h"

#include <QDropEvent>

LuImageLabel::LuImageLabel(const QString& text, QWidget* parent, const QString& name) : QLabel(text, parent)
{
    setObjectName(name);
    setAcceptDrops(true);
}

void LuImageLabel::dragEnterEvent(QDragEnterEvent* event)
{
    luAcceptThumbnailDrag(event);
}

void LuImageLabel::dropEvent(QDropEvent* event)
{
    emit iconDropped(luDropSource(event));
}
