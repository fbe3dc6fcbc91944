/*
 * Finds the two keys around a time and blends linearly between them, for a matrix or for a whole
 * mesh. Both blends take their key index and weight from the same search, which expects the times
 * in ascending order. Key meshes have to pass the fitting step before they are blended, because
 * the blend pairs points and normals purely by index.
 */
#include "dlmotion.h"

#include "dlquadrics.h"

#include <algorithm>

size_t DlMotion::interval(const std::vector<float>& times, float time, float* weight)
{
    *weight = 0;
    if (times.size() < 2 || time <= times.front())
        return 0;
    if (time >= times.back())
        return times.size() - 1;
    // The first key strictly later than time, so a repeated key time cannot end up on both sides.
    // With times 0, 1, 3 and time 2 this is index 2, the span is 2, the weight 0.5 and the result
    // 1.
    const size_t after = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const float span = times[after] - times[after - 1];
    *weight = span > 0 ? (time - times[after - 1]) / span : 0;
    return after - 1;
}

DlMatrix DlMotion::transformAt(float time) const
{
    float w = 0;
    const size_t i = interval(times, time, &w);
    // A zero weight means time sits on a key or outside the range, so that key is returned
    // unblended.
    if (w == 0 || i + 1 >= keys.size())
        return keys[std::min(i, keys.size() - 1)];
    DlMatrix m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.m[r][c] = keys[i].m[r][c] * (1 - w) + keys[i + 1].m[r][c] * w;
    return m;
}

bool DlMotion::fitShapes(std::vector<DlMesh>& shapes, const std::vector<float>& times, std::string* why)
{
    if (shapes.size() != times.size()) {
        *why = std::to_string(shapes.size()) + " keys for " + std::to_string(times.size()) + " times";
        return false;
    }
    // Grids are evened out before the comparison below, since different dicing alone would make
    // the counts differ. Grids of 8 by 6 and 12 by 4 both become 12 by 6.
    if (std::all_of(shapes.begin(), shapes.end(), [](const DlMesh& s) { return s.grid != nullptr; })) {
        int nu = 0, nv = 0;
        for (const DlMesh& s : shapes) {
            nu = std::max(nu, s.grid->nu);
            nv = std::max(nv, s.grid->nv);
        }
        for (DlMesh& s : shapes)
            if (s.grid->nu != nu || s.grid->nv != nv)
                s = dlDiceQuadricAgain(s, nu, nv);
    }
    const DlMesh& first = shapes.front();
    for (const DlMesh& s : shapes) {
        if (s.triangles.size() != first.triangles.size())
            *why = "the keys differ in their face count";
        else if (s.P.size() != first.P.size())
            *why = "the keys differ in their point count";
        else if (s.triangles != first.triangles)
            *why = "the keys join their points into different faces";
        else if (s.N.size() != first.N.size())
            *why = "the keys differ in whether they have normals";
        else
            continue;
        return false;
    }
    return true;
}

DlMesh DlMotion::shapeAt(const std::vector<DlMesh>& shapes, const std::vector<float>& times, float time)
{
    float w = 0;
    const size_t i = interval(times, time, &w);
    DlMesh mesh = shapes[i];
    if (w == 0 || i + 1 >= shapes.size())
        return mesh;
    const DlMesh& next = shapes[i + 1];
    for (size_t v = 0; v < mesh.P.size(); ++v)
        mesh.P[v] = mesh.P[v] * (1 - w) + next.P[v] * w;
    for (size_t v = 0; v < mesh.N.size(); ++v)
        mesh.N[v] = mesh.N[v] * (1 - w) + next.N[v] * w;
    return mesh;
}
