/*
 * Turns a tolerance in pixels into grid counts by projecting a coarse sampling of the surface,
 * measuring how far its chords stray, rescaling each direction and then applying the cap. Once the
 * cap has bitten, whether on a grid or on a stepwise refinement, the capped flag stays set.
 */
#include "dlflatness.h"

#include <algorithm>
#include <cmath>

// The lower limits keep the later division by the tolerance finite and leave room for at least one
// quad.
DlFlatness::DlFlatness(Projection toRaster, float pixels, size_t maxQuads)
    : m_toRaster(std::move(toRaster)), m_pixels(std::max(pixels, 1e-3f)), m_maxQuads(std::max<size_t>(maxQuads, 1))
{
}

float DlFlatness::largestDeviation(const DlSurfaceFunction& surface, int nu, int nv, bool alongU) const
{
    const int steps = alongU ? nu : nv, rows = alongU ? nv : nu;
    float largest = 0;
    for (int r = 0; r <= rows; ++r)
        for (int s = 0; s < steps; ++s) {
            const float across = float(r) / float(rows);
            const auto at = [&](float t) {
                const float along = t / float(steps);
                return alongU ? surface(along, across) : surface(across, along);
            };
            float ax, ay, bx, by, mx, my;
            // A step with an end or middle that cannot be projected is skipped; if all are, the
            // deviation is 0.
            if (!m_toRaster(at(float(s)), ax, ay) || !m_toRaster(at(float(s) + 1), bx, by) ||
                !m_toRaster(at(float(s) + 0.5f), mx, my))
                continue;
            largest = std::max(largest, std::hypot(mx - (ax + bx) / 2, my - (ay + by) / 2));
        }
    return largest;
}

void DlFlatness::gridSize(const DlSurfaceFunction& surface, int& nu, int& nv)
{
    // A chord strays from a smooth curve by the square of its length: halving the step quarters the distance.
    const auto resize = [&](int n, float deviation) {
        // At a tolerance of 1 pixel, 8 steps straying by 4 pixels become 16, and straying by 0.25
        // become 4.
        return std::max(1, int(std::ceil(float(n) * std::sqrt(deviation / m_pixels))));
    };
    const int u = resize(nu, largestDeviation(surface, nu, nv, true));
    const int v = resize(nv, largestDeviation(surface, nu, nv, false));
    nu = u, nv = v;
    capToQuads(nu, nv, m_maxQuads);
}

bool DlFlatness::allows(size_t quads)
{
    if (quads <= m_maxQuads)
        return true;
    m_capped = true;
    return false;
}

void DlFlatness::capToQuads(int& nu, int& nv, size_t quads)
{
    const double wanted = double(nu) * double(nv);
    if (wanted <= double(quads))
        return;
    // The root spreads the cut over both sides: 100 x 50 under a cap of 1250 shrinks by half to 50
    // x 25.
    const double shrink = std::sqrt(double(quads) / wanted);
    nu = std::max(1, int(nu * shrink)), nv = std::max(1, int(nv * shrink));
    m_capped = true;
}
