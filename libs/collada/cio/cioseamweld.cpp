#include "cioseamweld.h"

#include "cioforeachcorner.h"
#include "ciovectormath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// The vertices whose index and position are both known.
int cioKnownVertexCount(ICioBoneAccumulator* bone)
{
    return std::min(bone->GetVertexPositionCount(), bone->GetVertexIndexCount());
}

// The average of two normals, made unit length unless it nearly is or is 0.
void cioAverageNormals(float* a, float* b)
{
    float average[3];
    for (int axis = 0; axis < 3; ++axis)
        average[axis] = (a[axis] + b[axis]) * 0.5f;
    const float squared = average[0] * average[0] + average[1] * average[1] + average[2] * average[2];
    if (squared != 0.0f && std::fabs(squared - 1.0f) > 0.0001f)
        CioNormalizeVector(average);
    std::copy(average, average + 3, a);
    std::copy(average, average + 3, b);
}

bool cioIsFinite(const float* position)
{
    return std::isfinite(position[0]) && std::isfinite(position[1]) && std::isfinite(position[2]);
}

// A bone vertex in the list sorted along x: its position next to its index,
// so that a window of them is read in one sweep.
struct CioSortedVertex {
    float x, y, z;
    int index;
};

// The box around a bone's vertices: a vertex farther than the reach outside it
// is within the tolerance of none of them.
struct CioBounds {
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float high[3] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};

    void add(const float* position)
    {
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], position[axis]);
            high[axis] = std::max(high[axis], position[axis]);
        }
    }
    bool reaches(const float* position, double reach) const
    {
        for (int axis = 0; axis < 3; ++axis) {
            const double p = double(position[axis]);
            if (p < double(low[axis]) - reach || p > double(high[axis]) + reach)
                return false;
        }
        return true;
    }
};

bool cioIsWithinTolerance(const CioSortedVertex& a, const float* b, float tolerance)
{
    return std::fabs(a.x - b[0]) < tolerance && std::fabs(a.y - b[1]) < tolerance && std::fabs(a.z - b[2]) < tolerance;
}

} // namespace

CioSeamWeld::CioSeamWeld(int positionCount, float tolerance)
    : m_map(std::size_t(std::max(positionCount, 0))), m_tolerance(tolerance)
{
    std::iota(m_map.begin(), m_map.end(), 0);
}

void CioSeamWeld::AddPair(ICioBoneAccumulator* bone, ICioBoneAccumulator* partner)
{
    const int boneCount = cioKnownVertexCount(bone);
    const int partnerCount = cioKnownVertexCount(partner);
    // No vertex lies strictly within a tolerance that is not positive.
    if (boneCount < 1 || partnerCount < 1 || !(m_tolerance > 0.0f))
        return;
    const std::vector<int> firstMatches =
        findFirstMatches(bone->GetVertexPositions(), boneCount, partner->GetVertexPositions(), partnerCount);
    for (int d = 0; d < partnerCount; ++d) {
        const int first = firstMatches[std::size_t(d)];
        if (first < 0)
            continue;
        const int target = partner->GetVertexIndex(d);
        const int welded = bone->GetVertexIndex(first);
        if (isPosition(welded) && isPosition(target)) {
            m_map[std::size_t(welded)] = target;
            m_welded = true;
        }
    }
}

// The first bone vertex within the tolerance of each partner vertex (-1 for
// none). Only the vertices of either that lie within twice the tolerance of
// the other's box take part: those near the seam. The bone's sorted along x:
// only those in a window twice the tolerance wide around the partner vertex's
// x can be within it. A vertex that is not finite is within no tolerance.
std::vector<int> CioSeamWeld::findFirstMatches(const float* bonePositions, int boneCount, const float* partnerPositions,
                                               int partnerCount) const
{
    const double reach = 2.0 * double(m_tolerance);
    CioBounds partnerBounds;
    for (int d = 0; d < partnerCount; ++d) {
        if (cioIsFinite(partnerPositions + 3 * d))
            partnerBounds.add(partnerPositions + 3 * d);
    }
    std::vector<CioSortedVertex> alongX;
    alongX.reserve(std::size_t(boneCount));
    CioBounds bounds;
    for (int i = 0; i < boneCount; ++i) {
        const float* p = bonePositions + 3 * i;
        if (cioIsFinite(p) && partnerBounds.reaches(p, reach)) {
            alongX.push_back({p[0], p[1], p[2], i});
            bounds.add(p);
        }
    }
    // Which of the vertices with one x comes first does not matter: the window takes the lowest index.
    std::sort(alongX.begin(), alongX.end(), [](const CioSortedVertex& a, const CioSortedVertex& b) { return a.x < b.x; });
    constexpr int NONE = std::numeric_limits<int>::max();
    std::vector<int> firstMatches(std::size_t(partnerCount), -1);
    for (int d = 0; d < partnerCount; ++d) {
        const float* position = partnerPositions + 3 * d;
        if (!cioIsFinite(position) || !bounds.reaches(position, reach))
            continue;
        const double x = double(position[0]);
        auto it = std::lower_bound(alongX.begin(), alongX.end(), x - reach,
                                   [](const CioSortedVertex& vertex, double low) { return double(vertex.x) < low; });
        int first = NONE;
        for (; it != alongX.end() && double(it->x) <= x + reach; ++it) {
            if (it->index < first && cioIsWithinTolerance(*it, position, m_tolerance))
                first = it->index;
        }
        if (first != NONE)
            firstMatches[std::size_t(d)] = first;
    }
    return firstMatches;
}

void CioSeamWeld::Apply(ICioGeometryAccumulator* geometry) const
{
    if (!m_welded)
        return;
    const int normalCount = geometry->GetNormalCount();
    // The one normal each position's corners use: NO_NORMAL when none does,
    // MANY_NORMALS when they use more than one.
    constexpr int NO_NORMAL = -1;
    constexpr int MANY_NORMALS = -2;
    std::vector<int> normalAt(m_map.size(), NO_NORMAL);
    CioForEachCorner(geometry, [&](int position, int normal, int) {
        if (!isPosition(position) || normal < 0 || normal >= normalCount)
            return;
        int& only = normalAt[std::size_t(position)];
        only = only == NO_NORMAL || only == normal ? normal : MANY_NORMALS;
    });

    std::vector<float> normals(geometry->GetNormals(), geometry->GetNormals() + 3 * std::size_t(normalCount));
    bool normalsChanged = false;
    CioForEachCorner(geometry, [&](int& position, int, int) {
        if (!isPosition(position) || m_map[std::size_t(position)] == position)
            return;
        const int welded = m_map[std::size_t(position)];
        const int from = normalAt[std::size_t(position)];
        const int to = normalAt[std::size_t(welded)];
        position = welded;
        if (from >= 0 && to >= 0) {
            cioAverageNormals(&normals[3 * std::size_t(from)], &normals[3 * std::size_t(to)]);
            normalsChanged = true;
        }
    });
    if (normalsChanged)
        geometry->SetNormals(normalCount, normals.data());
}
