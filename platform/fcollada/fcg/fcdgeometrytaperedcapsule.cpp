#include "fcdgeometrytaperedcapsule.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryTaperedCapsule, FCDGeometryCapsule)

FCDGeometryTaperedCapsule::FCDGeometryTaperedCapsule(FCDocument* document) : FCDGeometryCapsule(document) {}

void FCDGeometryTaperedCapsule::SetRadius2(const FMVector2& value)
{
    m_radius2 = value;
    SetDirtyFlag();
}
