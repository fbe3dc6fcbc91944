#pragma once

#include "dlgrid.h"
#include "dlmath.h"

#include <cstddef>
#include <functional>

// How finely a curved surface is diced: so finely that its pieces stray from
// the true surface by no more than a number of pixels on screen, up to a cap
// on the pieces one surface is diced into.
class DlFlatness {
public:
    // Raster position of an object-space point; false where it cannot be seen (behind the eye).
    using Projection = std::function<bool(const DlVec3& object, float& x, float& y)>;

    DlFlatness(Projection toRaster, float pixels, size_t maxQuads);

    // Sets nu x nv, first the grid the surface is sampled on, to the grid it is to be diced into.
    void gridSize(const DlSurfaceFunction& surface, int& nu, int& nv);
    // Shrinks nu x nv, keeping its proportion, to no more than quads.
    void capToQuads(int& nu, int& nv, size_t quads);
    size_t maxQuads() const { return m_maxQuads; }
    // For surfaces refined step by step: the screen distance allowed, where a point falls on
    // screen, and whether quads more stay under the cap (false, noting it, when not).
    float pixels() const { return m_pixels; }
    bool toRaster(const DlVec3& object, float& x, float& y) const { return m_toRaster(object, x, y); }
    bool allows(size_t quads);
    // True once a surface was diced coarser than the flatness asked, to stay under the cap.
    bool capped() const { return m_capped; }

private:
    // The largest distance on screen of the middle of a grid step in u (or v) from its chord.
    float largestDeviation(const DlSurfaceFunction& surface, int nu, int nv, bool alongU) const;

    Projection m_toRaster;
    float m_pixels;
    size_t m_maxQuads;
    bool m_capped = false;
};
