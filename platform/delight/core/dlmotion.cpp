#include "dlmotion.h"

#include <algorithm>

size_t DlMotion::interval(const std::vector<float>& times, float time, float* weight)
{
    *weight = 0;
    if (times.size() < 2 || time <= times.front())
        return 0;
    if (time >= times.back())
        return times.size() - 1;
    const size_t after = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const float span = times[after] - times[after - 1];
    *weight = span > 0 ? (time - times[after - 1]) / span : 0;
    return after - 1;
}

DlMatrix DlMotion::transformAt(float time) const
{
    float w = 0;
    const size_t i = interval(times, time, &w);
    if (w == 0 || i + 1 >= keys.size())
        return keys[std::min(i, keys.size() - 1)];
    DlMatrix m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.m[r][c] = keys[i].m[r][c] * (1 - w) + keys[i + 1].m[r][c] * w;
    return m;
}

bool DlMotion::shapesMatch(const std::vector<DlMesh>& shapes, const std::vector<float>& times)
{
    if (shapes.size() != times.size())
        return false;
    return std::all_of(shapes.begin(), shapes.end(), [&](const DlMesh& s) {
        return s.P.size() == shapes.front().P.size() && s.N.size() == shapes.front().N.size() &&
               s.triangles == shapes.front().triangles;
    });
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
