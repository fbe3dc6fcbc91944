#include "fcdmorphtarget.h"

#include "fcdgeometry.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMorphTarget, FCDObject)

FCDMorphTarget::FCDMorphTarget(FCDocument* document, FCDMorphController* parent)
    : FCDObject(document), m_parent(parent), m_weight(this, 0.0f)
{
}

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDMorphTarget::SetGeometry(FCDGeometry* geometry)
{
    SetField(m_geometry, geometry);
}
