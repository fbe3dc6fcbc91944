#include "cioseamweld.h"

#include "cioforeachcorner.h"
#include "ciovectormath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

// A vertex of a bone in a grid of cells two tolerances wide: vertices within
// the tolerance of each other lie in the same or neighbouring cells.
struct CioGridVertex {
    std::array<std::int64_t, 3> cell;
    int index;
    bool operator<(const CioGridVertex& other) const { return cell != other.cell ? cell < other.cell : index < other.index; }
};

// False for a position too far out for a cell (or not finite).
bool cioCellOf(const float* position, double cellSize, std::array<std::int64_t, 3>& cell)
{
    for (int axis = 0; axis < 3; ++axis) {
        const double c = std::floor(double(position[axis]) / cellSize);
        if (!(std::fabs(c) < 1e15))
            return false;
        cell[std::size_t(axis)] = std::int64_t(c);
    }
    return true;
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
    // No vertex lies strictly within a tolerance that is not positive.
    if (boneCount < 1 || partnerCount < 1 || !(m_tolerance > 0.0f))
        return;
    std::vector<int> firstMatches(std::size_t(partnerCount), -1);
    if (!findFirstMatches(bonePositions, boneCount, partnerPositions, partnerCount, firstMatches)) {
        // Far out positions or a tolerance without end: every bone vertex is a candidate.
        std::fill(firstMatches.begin(), firstMatches.end(), -1);
        for (int d = 0; d < partnerCount; ++d) {
            for (int i = 0; i < boneCount && firstMatches[std::size_t(d)] < 0; ++i) {
                if (isWithinTolerance(bonePositions + 3 * i, partnerPositions + 3 * d))
                    firstMatches[std::size_t(d)] = i;
            }
        }
    }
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
// none), found through a grid of the bone's vertices; false, nothing found,
// when a position is too far out for the grid or the tolerance has no end.
bool CioSeamWeld::findFirstMatches(const float* bonePositions, int boneCount, const float* partnerPositions, int partnerCount,
                                   std::vector<int>& firstMatches) const
{
    const double cellSize = 2.0 * double(m_tolerance);
    if (!std::isfinite(cellSize))
        return false;
    std::vector<CioGridVertex> grid;
    grid.reserve(std::size_t(boneCount));
    for (int i = 0; i < boneCount; ++i) {
        CioGridVertex vertex{{}, i};
        if (cioCellOf(bonePositions + 3 * i, cellSize, vertex.cell))
            grid.push_back(vertex);
        else if (std::isfinite(bonePositions[3 * i]) && std::isfinite(bonePositions[3 * i + 1]) &&
                 std::isfinite(bonePositions[3 * i + 2]))
            return false; // a vertex that is not finite matches nothing
    }
    std::sort(grid.begin(), grid.end());
    for (int d = 0; d < partnerCount; ++d) {
        const float* position = partnerPositions + 3 * d;
        std::array<std::int64_t, 3> cell;
        if (!cioCellOf(position, cellSize, cell)) {
            if (std::isfinite(position[0]) && std::isfinite(position[1]) && std::isfinite(position[2]))
                return false;
            continue;
        }
        int first = -1;
        for (std::int64_t x = cell[0] - 1; x <= cell[0] + 1; ++x) {
            for (std::int64_t y = cell[1] - 1; y <= cell[1] + 1; ++y) {
                for (std::int64_t z = cell[2] - 1; z <= cell[2] + 1; ++z) {
                    // The cell's vertices in index order: the first within the tolerance is its best.
                    const CioGridVertex start{{x, y, z}, -1};
                    for (auto it = std::lower_bound(grid.begin(), grid.end(), start);
                         it != grid.end() && it->cell == start.cell && (first < 0 || it->index < first); ++it) {
                        if (isWithinTolerance(bonePositions + 3 * it->index, position)) {
                            first = it->index;
                            break;
                        }
                    }
                }
            }
        }
        firstMatches[std::size_t(d)] = first;
    }
    return true;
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
