/*
 * Collects what one bone contributes to a skinned figure until a consumer reads it back. Setters
 * fill the members and getters return them unchanged, while the geometry and morph accumulators
 * are made on first request and then kept. The array pointers handed out belong to this object,
 * and adding or setting elements may move or reset what they point to.
 */
#include "tboneaccumulator.h"

#include "cionodejoint.h"
#include "tgeometryaccumulator.h"
#include "tmorphaccumulator.h"

#include <climits>

TBoneAccumulator::TBoneAccumulator(ICioDocument* document) : m_document(document) {}

TBoneAccumulator::~TBoneAccumulator() = default;

void TBoneAccumulator::SetNode(ICioNode* node)
{
    CioHoldJointNode(m_node, node);
}

void TBoneAccumulator::AddMaterial(ICioMaterial* material, const char* symbol)
{
    m_materials.Bind(material, symbol);
}

void TBoneAccumulator::SetMerged(bool merged)
{
    m_merged = merged;
}

void TBoneAccumulator::AddVertexIndex(int index)
{
    m_vertexIndices.Add(index);
}

void TBoneAccumulator::SetVertexIndices(int count, const int* indices)
{
    // Clearing resets the old slots to zero before the copy, so the indices must not come from
    // this object's own array. A null pointer or a count below 1 leaves the list empty.
    m_vertexIndices.Clear();
    m_vertexIndices.AddRange(indices, count);
}

ICioGeometryAccumulator* TBoneAccumulator::GetGeometryAccumulator()
{
    if (!m_geometry)
        m_geometry = new TGeometryAccumulator;
    return m_geometry;
}

ICioMorphAccumulator* TBoneAccumulator::GetMorphAccumulator()
{
    if (!m_morphs)
        m_morphs = new TMorphAccumulator(m_document);
    return m_morphs;
}

ICioNode* TBoneAccumulator::GetNode()
{
    return m_node;
}

int TBoneAccumulator::GetMaterialCount()
{
    return m_materials.GetCount();
}

ICioMaterial* TBoneAccumulator::GetMaterial(int index)
{
    return m_materials.GetMaterial(index);
}

const char* TBoneAccumulator::GetMaterialSymbol(int index)
{
    return m_materials.GetSymbol(index);
}

bool TBoneAccumulator::IsMerged()
{
    return m_merged;
}

int TBoneAccumulator::GetVertexIndexCount()
{
    return m_vertexIndices.GetCount();
}

const int* TBoneAccumulator::GetVertexIndices()
{
    return m_vertexIndices.GetData();
}

int TBoneAccumulator::GetVertexIndex(int index)
{
    // An index out of range gives 0, which is also a valid vertex index; check against the count
    // first.
    return m_vertexIndices[index];
}

void TBoneAccumulator::SetVertexPositions(int count, const float* xyz)
{
    // The old positions go before the count is checked, so a refused count leaves none.
    m_vertexPositions.Clear();
    // A count whose float count does not fit an int is refused.
    if (count > 0 && count <= INT_MAX / 3)
        m_vertexPositions.AddRange(xyz, 3 * count);
}

int TBoneAccumulator::GetVertexPositionCount()
{
    // Three floats make one position: two vertices are stored as 6 floats and counted as 6 / 3 =
    // 2.
    return m_vertexPositions.GetCount() / 3;
}

const float* TBoneAccumulator::GetVertexPositions()
{
    return m_vertexPositions.GetData();
}
