/*
 * Builds a chain of ever smaller copies of a texture and answers filtered lookups from it. The
 * constructor converts the given images to 16-bit texels and halves the last one until a single
 * texel is left. A lookup turns its footprint into a level number, which works because each level
 * is half the size of the one before.
 */
#include "dlmippyramid.h"

#include "dlbilinear.h"

#include <algorithm>
#include <cmath>

DlMipPyramid::DlMipPyramid(const std::vector<QImage>& levels)
{
    for (const QImage& image : levels)
        m_levels.push_back(fromImage(image));
    // Needs at least one level, since back() has no meaning on an empty list. A last level of 5 by
    // 3 adds 2 by 1 and then 1 by 1.
    while (m_levels.back().width > 1 || m_levels.back().height > 1)
        m_levels.push_back(halved(m_levels.back()));
}

DlMipPyramid::Level DlMipPyramid::fromImage(const QImage& image)
{
    // Premultiplied pixels skip the conversion, which would divide their colours by alpha.
    const QImage rgba =
        image.format() == QImage::Format_RGBA8888_Premultiplied ? image : image.convertToFormat(QImage::Format_RGBA8888);
    Level level;
    level.width = rgba.width();
    level.height = rgba.height();
    level.channels.reserve(3 * size_t(level.width) * size_t(level.height));
    for (int y = 0; y < level.height; ++y) {
        const uchar* p = rgba.constScanLine(y);
        for (int x = 0; x < level.width; ++x, p += 4)
            for (int c = 0; c < 3; ++c)
                level.channels.push_back(uint16_t(p[c] * 257)); // 255 * 257 = 65535
    }
    return level;
}

// Each texel is the mean of the two by two it covers; an odd last row or column is
// folded into its neighbour's texel.
DlMipPyramid::Level DlMipPyramid::halved(const Level& level)
{
    Level next;
    next.width = std::max(1, level.width / 2);
    next.height = std::max(1, level.height / 2);
    next.channels.reserve(3 * size_t(next.width) * size_t(next.height));
    for (int y = 0; y < next.height; ++y) {
        const int y0 = 2 * y, y1 = y + 1 == next.height ? level.height : std::min(level.height, 2 * y + 2);
        for (int x = 0; x < next.width; ++x) {
            // The last texel runs to the edge: of 5 columns, texel 0 averages 0 and 1, and texel 1
            // averages 2 to 4.
            const int x0 = 2 * x, x1 = x + 1 == next.width ? level.width : std::min(level.width, 2 * x + 2);
            DlVec3 sum;
            for (int py = y0; py < y1; ++py)
                for (int px = x0; px < x1; ++px)
                    sum += level.at(px, py);
            next.add(sum / float((y1 - y0) * (x1 - x0)));
        }
    }
    return next;
}

void DlMipPyramid::Level::add(const DlVec3& colour)
{
    for (float c : {colour.x, colour.y, colour.z})
        channels.push_back(uint16_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 65535.0f)));
}

DlVec3 DlMipPyramid::bilinear(const Level& level, float s, float t)
{
    return dlBilinear(level.width, level.height, s, t, [&](int x, int y) { return level.at(x, y); });
}

DlVec3 DlMipPyramid::lookup(float s, float t, float swidth, float twidth) const
{
    const Level& top = m_levels.front();
    const float footprint = std::max(std::fabs(swidth) * float(top.width), std::fabs(twidth) * float(top.height));
    if (!(footprint > 1)) // also NaN widths
        return bilinear(top, s, t);
    // Level n has texels 2^n wide: a footprint of 6 gives 2.58, so level 2 weighs 0.42 and level 3
    // weighs 0.58. The cap makes huge footprints read the last level alone.
    const float level = std::min(std::log2(footprint), float(m_levels.size() - 1));
    const int fine = int(std::floor(level));
    const int coarse = std::min(fine + 1, int(m_levels.size()) - 1);
    const float f = level - float(fine);
    return bilinear(m_levels[size_t(fine)], s, t) * (1 - f) + bilinear(m_levels[size_t(coarse)], s, t) * f;
}
