#include "cioseamweld.h"

#include "cioforeachcorner.h"
#include "ciovectormath.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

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

} // namespace

CioSeamWeld::CioSeamWeld(int positionCount, float tolerance)
    : m_map(std::size_t(std::max(positionCount, 0))), m_tolerance(tolerance)
{
    std::iota(m_map.begin(), m_map.end(), 0);
}

bool CioSeamWeld::isWithinTolerance(const float* a, const float* b) const
{
    for (int axis = 0; axis < 3; ++axis) {
        if (!(std::fabs(a[axis] - b[axis]) < m_tolerance))
            return false;
    }
    return true;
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
// none). The bone's vertices sorted along x: only those in a window twice the
// tolerance wide around the partner vertex's x can be within it. A vertex
// that is not finite is within no tolerance.
std::vector<int> CioSeamWeld::findFirstMatches(const float* bonePositions, int boneCount, const float* partnerPositions,
                                               int partnerCount) const
{
    std::vector<std::pair<float, int>> alongX;
    alongX.reserve(std::size_t(boneCount));
    for (int i = 0; i < boneCount; ++i) {
        if (cioIsFinite(bonePositions + 3 * i))
            alongX.emplace_back(bonePositions[3 * i], i);
    }
    std::sort(alongX.begin(), alongX.end());
    const double reach = 2.0 * double(m_tolerance);
    std::vector<int> firstMatches(std::size_t(partnerCount), -1);
    for (int d = 0; d < partnerCount; ++d) {
        const float* position = partnerPositions + 3 * d;
        if (!cioIsFinite(position))
            continue;
        const double x = double(position[0]);
        auto it = std::lower_bound(alongX.begin(), alongX.end(), x - reach,
                                   [](const std::pair<float, int>& vertex, double low) { return double(vertex.first) < low; });
        int first = -1;
        for (; it != alongX.end() && double(it->first) <= x + reach; ++it) {
            if ((first < 0 || it->second < first) && isWithinTolerance(bonePositions + 3 * it->second, position))
                first = it->second;
        }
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
