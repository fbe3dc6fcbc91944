/*
 * Compacts a merged geometry in two passes over its corners: the first marks the used entries of
 * each array, the second rewrites the corners to the new numbers. Only then are the arrays that
 * shrank replaced. The position map that results is what the morph deltas are remapped with, so
 * Apply has to run before RemapDeltas.
 */
#include "ciounreferencedremoval.h"

#include "cioforeachcorner.h"
#include "tmorphtarget.h"

#include <algorithm>
#include <vector>

namespace {

// Old index to new index, -1 for an entry no corner uses.
class CioIndexRenumbering {
public:
    explicit CioIndexRenumbering(int count) : m_newIndex(std::size_t(count > 0 ? count : 0), -1) {}

    // Any value from 0 up serves as the mark until Number replaces it, so all marking must come
    // before numbering. Out-of-range indices, such as -1, are ignored.
    void Mark(int index)
    {
        if (index >= 0 && index < int(m_newIndex.size()))
            m_newIndex[std::size_t(index)] = 0;
    }
    // Numbers the marked entries 0, 1, 2, ... in index order; answers their count.
    int Number()
    {
        // With five entries of which 1, 3 and 4 are marked, the map becomes -1, 0, -1, 1, 2 and
        // the count 3.
        int next = 0;
        for (int& entry : m_newIndex) {
            if (entry >= 0)
                entry = next++;
        }
        m_keptCount = next;
        return next;
    }
    int NewIndex(int index) const { return index >= 0 && index < int(m_newIndex.size()) ? m_newIndex[std::size_t(index)] : -1; }
    bool LostEntries() const { return m_keptCount < int(m_newIndex.size()); }
    // The kept entries of an array of `stride` floats per entry, in their old order.
    std::vector<float> Kept(const float* values, int stride) const
    {
        const std::size_t width = std::size_t(stride);
        // Sized from m_keptCount, so Number must have run; before that the copies below would have
        // no room.
        std::vector<float> kept(std::size_t(m_keptCount) * width);
        for (std::size_t i = 0; i < m_newIndex.size(); ++i) {
            if (m_newIndex[i] >= 0)
                std::copy_n(values + i * width, width, kept.data() + std::size_t(m_newIndex[i]) * width);
        }
        return kept;
    }
    const std::vector<int>& Map() const { return m_newIndex; }

private:
    std::vector<int> m_newIndex;
    int m_keptCount = 0;
};

} // namespace

void CioUnreferencedRemoval::Apply(ICioGeometryAccumulator* geometry, TArray<int>& positionMap)
{
    CioIndexRenumbering positions(geometry->GetPositionCount());
    CioIndexRenumbering normals(geometry->GetNormalCount());
    CioIndexRenumbering uvs(geometry->GetUVCount());
    CioForEachCorner(geometry, [&](int position, int normal, int uv) {
        positions.Mark(position);
        normals.Mark(normal);
        uvs.Mark(uv);
    });
    const int positionCount = positions.Number();
    const int normalCount = normals.Number();
    const int uvCount = uvs.Number();
    CioForEachCorner(geometry, [&](int& position, int& normal, int& uv) {
        position = positions.NewIndex(position);
        normal = normals.NewIndex(normal);
        uv = uvs.NewIndex(uv);
    });
    // If nothing was lost, the numbering is the identity and the array can stay as it is.
    if (positions.LostEntries())
        geometry->SetPositions(positionCount, positions.Kept(geometry->GetPositions(), 3).data());
    if (normals.LostEntries())
        geometry->SetNormals(normalCount, normals.Kept(geometry->GetNormals(), 3).data());
    if (uvs.LostEntries())
        geometry->SetUVs(uvCount, uvs.Kept(geometry->GetUVs(), 2).data());

    // Filled even when no position was dropped; the map is then 0, 1, 2, ... and the deltas keep
    // their indices.
    positionMap.Clear();
    positionMap.AddRange(positions.Map().data(), int(positions.Map().size()));
}

void CioUnreferencedRemoval::RemapDeltas(ICioMorphAccumulator* morphs, const TArray<int>& positionMap)
{
    for (int t = 0; t < morphs->GetTargetCount(); ++t) {
        ICioMorphTarget* target = morphs->GetTarget(t);
        const int count = target->GetDeltaCount();
        const int* indices = target->GetDeltaIndices();
        const float* xyz = target->GetDeltaPositions();
        std::vector<int> keptIndices;
        std::vector<float> keptPositions;
        for (int i = 0; i < count; ++i) {
            const int old = indices[i];
            // With the map -1, 0, -1, 1, 2, deltas for positions 0 and 3 leave one delta, for
            // position 1; an index outside the map is dropped too.
            const int position = old >= 0 && old < positionMap.GetCount() ? positionMap[old] : -1;
            if (position < 0)
                continue;
            keptIndices.push_back(position);
            keptPositions.insert(keptPositions.end(), xyz + 3 * i, xyz + 3 * i + 3);
        }
        if (!keptIndices.empty())
            target->SetDeltas(int(keptIndices.size()), keptIndices.data(), keptPositions.data());
        else if (TMorphTarget* own = dynamic_cast<TMorphTarget*>(target))
            own->ClearDeltas();
    }
}
