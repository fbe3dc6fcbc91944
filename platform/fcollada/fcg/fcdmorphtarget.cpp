#include "fcdmorphtarget.h"

#include "fcdgeometry.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMorphTarget, FCDObject)

FCDMorphTarget::FCDMorphTarget(FCDocument* document, FCDMorphController* parent)
    : FCDObject(document), m_parent(parent), m_weight(this, 0.0f)
{
}

void FCDMorphTarget::SetGeometry(FCDGeometry* geometry)
{
    m_geometry = geometry;
    SetDirtyFlag();
}
