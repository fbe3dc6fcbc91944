#pragma once

#include "oxcore_export.h"

#include <QImage>
#include <vector>

// One rendered rectangle of an image: position, size and 8-bit RGBA pixels,
// row by row from the top.
class OXCORE_EXPORT OxRenderData {
public:
    OxRenderData() = default;
    OxRenderData(int x, int y, int width, int height);

    int getX() const { return m_x; }
    int getY() const { return m_y; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    unsigned char* getData() { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    const unsigned char* getData() const { return m_pixels.empty() ? nullptr : m_pixels.data(); }
    int getDataSize() const { return int(m_pixels.size()); }

    // Writes the pixels into `image` at the block's own position offset by
    // (x, y); pixels falling outside the image are skipped.
    void copyToImage(QImage& image, int x = 0, int y = 0) const;

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_pixels;
};
