/*
 * Judges a drag by the album index that the icon view reads from its mime data: zero or more is
 * accepted, a negative one refused.
 */
#include "luthumbnaildrop.h"

#include "lurendalbumiconview.h"

#include <QDropEvent>
#include <QWidget>

void luAcceptThumbnailDrag(QDragEnterEvent* event)
{
    if (LuRendAlbumIconView::albumIndex(event->mimeData()) >= 0)
        event->acceptProposedAction();
    else
        event->ignore();
}

QWidget* luDropSource(const QDropEvent* event)
{
    return qobject_cast<QWidget*>(event->source());
}
