/*
 * Finds a built-in picture by name and unpacks its pixels into a QImage.
 */
#include "parloembeddedimage.h"

#include <QString>

#include <cstring>

const ParloEmbeddedImage* ParloEmbeddedImage::find(const QString& name)
{
    for (const ParloEmbeddedImage* record = parloEmbeddedImages; record->name; ++record)
        if (name == QLatin1String(record->name))
            return record;
    return nullptr;
}

QImage ParloEmbeddedImage::image() const
{
    const QByteArray pixels = qUncompress(compressed, compressedSize);
    QImage picture(width, height, hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // A 16 x 8 picture must unpack to exactly 512 bytes. Testing this first keeps the row copies
    // below from reading past the buffer.
    if (picture.isNull() || pixels.size() != width * height * 4)
        return QImage();
    for (int y = 0; y < height; ++y)
        memcpy(picture.scanLine(y), pixels.constData() + y * width * 4, size_t(width) * 4);
    return picture;
}
