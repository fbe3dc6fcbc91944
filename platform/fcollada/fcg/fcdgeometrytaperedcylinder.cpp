#include "fcdgeometrytaperedcylinder.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryTaperedCylinder, FCDGeometryCylinder)

FCDGeometryTaperedCylinder::FCDGeometryTaperedCylinder(FCDocument* document) : FCDGeometryCylinder(document) {}

void FCDGeometryTaperedCylinder::SetRadius2(const FMVector2& value)
{
    m_radius2 = value;
    SetDirtyFlag();
}
