#pragma once

#include "dlmath.h"

#include <QImage>

#include <cstdint>
#include <vector>

// A texture and its halvings down to one texel, so that a lookup over a wide area reads
// a few texels of a small level instead of aliasing on the full-size one.
class DlMipPyramid {
public:
    // levels: the full-size image first, then the halvings a texture file stores (each half
    // the size of the one before); the missing ones are built. Premultiplied images are
    // looked up as stored.
    explicit DlMipPyramid(const std::vector<QImage>& levels);

    // The colour at (s, t), filtered over swidth by twidth (in texture coordinates, where
    // 1 spans the whole texture): trilinear between the two levels whose texels are
    // nearest that footprint; bilinear on the full-size level for widths of 0.
    DlVec3 lookup(float s, float t, float swidth, float twidth) const;
    int levelCount() const { return int(m_levels.size()); }

private:
    // Channels are kept in 16 bits, half the room of floats: the full-size level holds
    // 8-bit colours exactly, and a halving's rounding (under 1e-5) cannot be seen.
    struct Level {
        int width = 0, height = 0;
        std::vector<uint16_t> channels; // red, green and blue of each texel, row by row
        DlVec3 at(int x, int y) const
        {
            const uint16_t* c = &channels[3 * (size_t(y) * size_t(width) + size_t(x))];
            return DlVec3(c[0], c[1], c[2]) * (1.0f / 65535.0f);
        }
        void add(const DlVec3& colour);
    };
    static Level fromImage(const QImage& image);
    static Level halved(const Level& level);
    static DlVec3 bilinear(const Level& level, float s, float t);

    std::vector<Level> m_levels;
};
