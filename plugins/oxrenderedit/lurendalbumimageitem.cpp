/*
 * Ties a picture's file to the life of its item and makes thumbnails from that file or from a
 * picture in memory.
 */
#include "lurendalbumimageitem.h"

#include "oximagemgr.h"

#include <QFile>
#include <QImage>

LuRendAlbumImageItem::LuRendAlbumImageItem(const QString& filePath, const QString& name) : name(name), filePath(filePath) {}

LuRendAlbumImageItem::~LuRendAlbumImageItem()
{
    if (!filePath.isNull() && QFile::exists(filePath))
        QFile::remove(filePath);
}

unsigned int LuRendAlbumImageItem::loadImage(QImage& image) const
{
    return OxImageMgr::loadImage(filePath, image, -1);
}

QPixmap LuRendAlbumImageItem::makeThumbnail(int width, int height)
{
    QImage image;
    loadImage(image);
    // The load's error code is not needed here, because a null picture gives an empty pixmap.
    thumbnail = thumbnailOf(image, width, height);
    return thumbnail;
}

QPixmap LuRendAlbumImageItem::thumbnailOf(const QImage& image, int width, int height)
{
    if (image.isNull())
        return QPixmap();
    // A picture of 2000 x 1000 fitted into 100 x 100 becomes 100 x 50.
    return QPixmap::fromImage(
        image.convertToFormat(QImage::Format_RGB32).scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation));
}
