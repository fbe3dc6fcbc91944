/*
 * Keeps a set's inputs and derives face positions from the vertex counts of its entries. The order
 * of inputs matters, since the first at an offset holds the index list the others there read.
 * Offsets and the vertex total are stored results that change only in Recalculate.
 */
#include "fcdgeometrypolygons.h"

#include <algorithm>

#include "fcdextra.h"
#include "fcdgeometrypolygonsinput.h"
#include "fcdgeometrysource.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryPolygons, FCDObject)

FCDGeometryPolygons::FCDGeometryPolygons(FCDocument* document, FCDGeometryMesh* parent)
    : FCDObject(document), m_parent(parent), m_extra(new FCDExtra(document, this))
{
}

FCDGeometryPolygons::~FCDGeometryPolygons()
{
    m_inputs.clear();
    m_extra->Release();
}

// Does not look for an existing input on the source, so a second call adds a second input.
FCDGeometryPolygonsInput* FCDGeometryPolygons::AddInput(FCDGeometrySource* source, uint32_t offset)
{
    auto* input = new FCDGeometryPolygonsInput(GetDocument(), this);
    input->m_source = source;
    input->m_offset = offset;
    SetDirtyFlag();
    return m_inputs.add(input);
}

// Returns the first match only; a null argument finds the first input that has no source.
FCDGeometryPolygonsInput* FCDGeometryPolygons::FindInput(const FCDGeometrySource* source) const
{
    for (FCDGeometryPolygonsInput* input : m_inputs)
        if (input->GetSource() == source)
            return input;
    return nullptr;
}

FCDGeometryPolygonsInput* FCDGeometryPolygons::FindIndicesOwner(uint32_t offset) const
{
    for (FCDGeometryPolygonsInput* input : m_inputs)
        if (input->GetOffset() == offset)
            return input;
    return nullptr;
}

bool FCDGeometryPolygons::IsHole(size_t entry) const
{
    return std::find(m_holeFaces.begin(), m_holeFaces.end(), uint32_t(entry)) != m_holeFaces.end();
}

size_t FCDGeometryPolygons::GetFaceCount() const
{
    size_t faces = 0;
    for (size_t entry = 0; entry < m_faceVertexCounts.size(); ++entry)
        faces += IsHole(entry) ? 0 : 1;
    return faces;
}

// Must be run after the counts or holes change. A hole gets no offset of its own but still moves
// the next face: counts 4, 3, 5 with entry 1 a hole give offsets 0 and 7 and a total of 12.
void FCDGeometryPolygons::Recalculate()
{
    m_faceOffsets.clear();
    uint32_t offset = 0;
    for (size_t entry = 0; entry < m_faceVertexCounts.size(); ++entry) {
        if (!IsHole(entry))
            m_faceOffsets.push_back(offset);
        offset += m_faceVertexCounts[entry];
    }
    m_faceVertexTotal = offset;
}
