/*
 * Stores a mesh source's flat float array with its stride and owns an extra object, created in the
 * constructor and released in the destructor.
 */
#include "fcdgeometrysource.h"

#include "fcdextra.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometrySource, FCDObjectWithId)

FCDGeometrySource::FCDGeometrySource(FCDocument* document, FUDaeGeometryInput::Semantic type)
    : FCDObjectWithId(document), m_type(type), m_extra(new FCDExtra(document, this))
{
}

FCDGeometrySource::~FCDGeometrySource()
{
    m_extra->Release();
}

void FCDGeometrySource::SetData(const std::vector<float>& data, uint32_t stride)
{
    m_data = data;
    // A stride of 0 is stored as 1, so each stored group holds at least one value.
    m_stride = stride > 0 ? stride : 1;
    SetDirtyFlag();
}

void FCDGeometrySource::SetStride(uint32_t stride)
{
    // Regroups the existing values without touching them: 12 floats are 4 groups at stride 3 and 3
    // groups at stride 4.
    m_stride = stride > 0 ? stride : 1;
    SetDirtyFlag();
}
