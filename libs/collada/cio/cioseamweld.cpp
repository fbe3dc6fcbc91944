#include "cioseamweld.h"

#include "cioforeachcorner.h"
#include "ciovectormath.h"

#include <algorithm>
#include <cmath>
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
    const float* bonePositions = bone->GetVertexPositions();
    const float* partnerPositions = partner->GetVertexPositions();
    for (int d = 0; d < partnerCount; ++d) {
        const int target = partner->GetVertexIndex(d);
        for (int i = 0; i < boneCount; ++i) {
            if (!isWithinTolerance(bonePositions + 3 * i, partnerPositions + 3 * d))
                continue;
            const int welded = bone->GetVertexIndex(i);
            if (isPosition(welded) && isPosition(target)) {
                m_map[std::size_t(welded)] = target;
                m_welded = true;
            }
            break;
        }
    }
}

void CioSeamWeld::Apply(ICioGeometryAccumulator* geometry) const
{
    if (!m_welded)
        return;
    const int normalCount = geometry->GetNormalCount();
    // The distinct normals each position's corners use.
    std::vector<std::vector<int>> normalsAt(m_map.size());
    CioForEachCorner(geometry, [&](ICioPolygon*, int, int position, int normal, int) {
        if (!isPosition(position) || normal < 0 || normal >= normalCount)
            return;
        std::vector<int>& normals = normalsAt[std::size_t(position)];
        if (std::find(normals.begin(), normals.end(), normal) == normals.end())
            normals.push_back(normal);
    });

    std::vector<float> normals(geometry->GetNormals(), geometry->GetNormals() + 3 * std::size_t(normalCount));
    bool normalsChanged = false;
    CioForEachCorner(geometry, [&](ICioPolygon* polygon, int corner, int position, int normal, int uv) {
        if (!isPosition(position) || m_map[std::size_t(position)] == position)
            return;
        const int welded = m_map[std::size_t(position)];
        polygon->SetCorner(corner, welded, normal, uv);
        const std::vector<int>& from = normalsAt[std::size_t(position)];
        const std::vector<int>& to = normalsAt[std::size_t(welded)];
        if (from.size() == 1 && to.size() == 1) {
            cioAverageNormals(&normals[3 * std::size_t(from[0])], &normals[3 * std::size_t(to[0])]);
            normalsChanged = true;
        }
    });
    if (normalsChanged)
        geometry->SetNormals(normalCount, normals.data());
}
