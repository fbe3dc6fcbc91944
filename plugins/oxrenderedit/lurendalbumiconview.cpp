/*
 * Shows icons that can be dragged out but not dropped in, and turns a row into drag data and back
 * as decimal text.
 */
#include "lurendalbumiconview.h"

#include <QMimeData>

LuRendAlbumIconView::LuRendAlbumIconView(QWidget* parent) : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSpacing(5);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

QString LuRendAlbumIconView::albumMimeType()
{
    return QStringLiteral("application/x-nuvora-render-album-index");
}

int LuRendAlbumIconView::albumIndex(const QMimeData* data)
{
    if (!data || !data->hasFormat(albumMimeType()))
        return -1;
    // A failed conversion returns 0, which is a valid index, so the flag has to decide.
    bool ok = false;
    const int index = data->data(albumMimeType()).toInt(&ok);
    return ok ? index : -1;
}

QStringList LuRendAlbumIconView::mimeTypes() const
{
    return {albumMimeType()};
}

QMimeData* LuRendAlbumIconView::mimeData(const QList<QListWidgetItem*> items) const
{
    // Qt starts no drag when it gets null.
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // The first item stands for the whole drag: row 3 travels as "3".
    data->setData(albumMimeType(), QByteArray::number(row(items.first())));
    return data;
}
