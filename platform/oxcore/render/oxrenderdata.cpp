/*
 * Stores a block of RGBA bytes and draws it into a QImage, clipped at the edges.
 */
#include "oxrenderdata.h"

#include <algorithm>

// Negative sizes count as 0 and give an empty buffer, for which getData returns null. The buffer
// is sized from the clamped members, which must stay declared before it.
OxRenderData::OxRenderData(int x, int y, int width, int height)
    : m_x(x), m_y(y), m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_pixels(std::size_t(m_width) * std::size_t(m_height) * 4, 0)
{
}

void OxRenderData::copyToImage(QImage& image, int x, int y) const
{
    if (image.isNull() || m_pixels.empty())
        return;
    // The loop writes whole QRgb values, so an image in another format is converted first, which
    // replaces the caller's image.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < m_height; ++row) {
        const int targetY = m_y + y + row;
        if (targetY < 0 || targetY >= image.height())
            continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(targetY));
        const unsigned char* source = m_pixels.data() + std::size_t(row) * m_width * 4;
        for (int column = 0; column < m_width; ++column, source += 4) {
            const int targetX = m_x + x + column;
            if (targetX >= 0 && targetX < image.width())
                line[targetX] = qRgba(source[0], source[1], source[2], source[3]);
        }
    }
}
