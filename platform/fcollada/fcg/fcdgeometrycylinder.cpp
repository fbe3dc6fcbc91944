#include "fcdgeometrycylinder.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryCylinder, FCDGeometryAnalytical)

FCDGeometryCylinder::FCDGeometryCylinder(FCDocument* document) : FCDGeometryAnalytical(document) {}

void FCDGeometryCylinder::SetHeight(float value)
{
    m_height = value;
    SetDirtyFlag();
}

void FCDGeometryCylinder::SetRadius(const FMVector2& value)
{
    m_radius = value;
    SetDirtyFlag();
}
