/*
 * Fills an RGB32 image with red and encodes it as PNG through a QBuffer into a byte array.
 */
#include "redpng.h"

#include <QBuffer>
#include <QImage>

namespace oxtest {

QByteArray redPng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace oxtest
