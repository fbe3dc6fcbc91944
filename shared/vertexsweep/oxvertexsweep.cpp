#include "oxvertexsweep.h"

#include <algorithm>
#include <numeric>

OxVertexSweep::OxVertexSweep(const OxVec3* vertices, int count) : m_xs(count), m_indices(count)
{
    std::iota(m_indices.begin(), m_indices.end(), 0);
    std::stable_sort(m_indices.begin(), m_indices.end(), [vertices](int a, int b) { return vertices[a].x < vertices[b].x; });
    for (int place = 0; place < count; ++place)
        m_xs[place] = vertices[m_indices[place]].x;
}

int OxVertexSweep::firstNotBelow(double x) const
{
    return int(std::lower_bound(m_xs.cbegin(), m_xs.cend(), x) - m_xs.cbegin());
}
