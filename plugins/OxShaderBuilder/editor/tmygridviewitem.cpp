/*
 * Gives a gallery tile its picture and its place in the sort order. Pictures come from iconOf,
 * both at construction and in refreshPixmap, and are stored as item data; a missing or unreadable
 * thumbnail leaves a null pixmap.
 */
#include "tmygridviewitem.h"

#include "tmygridview.h"
#include "vdshaderdef.h"

#include <QImage>

namespace {
// A thumbnail not of the tile's width is shown at the tile's height.
QPixmap iconOf(const VDShaderDef* def)
{
    if (def->icon)
        return *def->icon;
    QImage image;
    if (def->thumbnail.isEmpty() || !image.loadFromData(def->thumbnail, "PNG"))
        return QPixmap();
    // A 200x100 image becomes 182x91, while one already 91 wide keeps its height, whatever that
    // is.
    if (image.width() != TMyGridViewItem::kThumbnailSide)
        image = image.scaledToHeight(TMyGridViewItem::kThumbnailSide, Qt::FastTransformation);
    return QPixmap::fromImage(image);
}
} // namespace

TMyGridViewItem::TMyGridViewItem(TMyGridView* view, const QString& caption, VDShaderDef* def)
    : QListWidgetItem(nullptr, QListWidgetItem::UserType), m_definition(def), m_caption(caption)
{
    Q_UNUSED(view);
    setPixmap(iconOf(def));
    setText(caption);
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void TMyGridViewItem::refreshPixmap()
{
    setPixmap(iconOf(m_definition));
}

void TMyGridViewItem::setCaption(const QString& caption)
{
    m_caption = caption;
    setText(caption);
}

bool TMyGridViewItem::operator<(const QListWidgetItem& other) const
{
    if (other.type() != QListWidgetItem::UserType)
        return QListWidgetItem::operator<(other);
    // The cast relies on no other item class in the same list using UserType.
    return sortKey() < static_cast<const TMyGridViewItem&>(other).sortKey();
}
