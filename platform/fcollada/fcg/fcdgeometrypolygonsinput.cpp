#include "fcdgeometrypolygonsinput.h"

#include "fcdgeometrypolygons.h"
#include "fcdgeometrysource.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryPolygonsInput, FCDObject)

FCDGeometryPolygonsInput::FCDGeometryPolygonsInput(FCDocument* document, FCDGeometryPolygons* parent)
    : FCDObject(document), m_parent(parent)
{
}

void FCDGeometryPolygonsInput::SetSource(FCDGeometrySource* source)
{
    m_source = source;
    SetDirtyFlag();
}

void FCDGeometryPolygonsInput::SetOffset(uint32_t offset)
{
    m_offset = offset;
    SetDirtyFlag();
}

void FCDGeometryPolygonsInput::SetSet(int32_t set)
{
    m_set = set;
    SetDirtyFlag();
}

bool FCDGeometryPolygonsInput::OwnsIndices() const
{
    return m_parent == nullptr || m_parent->FindIndicesOwner(m_offset) == this;
}

const std::vector<uint32_t>& FCDGeometryPolygonsInput::GetIndices() const
{
    const FCDGeometryPolygonsInput* owner = m_parent != nullptr ? m_parent->FindIndicesOwner(m_offset) : this;
    return owner != nullptr ? owner->m_indices : m_indices;
}

std::vector<uint32_t>& FCDGeometryPolygonsInput::GetIndices()
{
    return const_cast<std::vector<uint32_t>&>(static_cast<const FCDGeometryPolygonsInput*>(this)->GetIndices());
}
