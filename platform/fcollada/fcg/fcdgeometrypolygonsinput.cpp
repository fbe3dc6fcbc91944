/*
 * Resolves which index list an input uses by asking its set for the first input at the same
 * offset. The lookup runs on every call, so changing an offset can switch an input to another
 * list.
 */
#include "fcdgeometrypolygonsinput.h"

#include "fcdgeometrypolygons.h"
#include "fcdgeometrysource.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryPolygonsInput, FCDObject)

FCDGeometryPolygonsInput::FCDGeometryPolygonsInput(FCDocument* document, FCDGeometryPolygons* parent)
    : FCDObject(document), m_parent(parent)
{
}

bool FCDGeometryPolygonsInput::OwnsIndices() const
{
    return m_parent == nullptr || m_parent->FindIndicesOwner(m_offset) == this;
}

const std::vector<uint32_t>& FCDGeometryPolygonsInput::GetIndices() const
{
    // An input without a set uses its own list.
    const FCDGeometryPolygonsInput* owner = m_parent != nullptr ? m_parent->FindIndicesOwner(m_offset) : this;
    return owner != nullptr ? owner->m_indices : m_indices;
}

// Writing through the result changes the indices for every input at this offset.
std::vector<uint32_t>& FCDGeometryPolygonsInput::GetIndices()
{
    return const_cast<std::vector<uint32_t>&>(static_cast<const FCDGeometryPolygonsInput*>(this)->GetIndices());
}

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDGeometryPolygonsInput::SetSource(FCDGeometrySource* source)
{
    SetField(m_source, source);
}
