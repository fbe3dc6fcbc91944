#include "fcdgeometrycapsule.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryCapsule, FCDGeometryAnalytical)

FCDGeometryCapsule::FCDGeometryCapsule(FCDocument* document) : FCDGeometryAnalytical(document) {}

void FCDGeometryCapsule::SetHeight(float value)
{
    m_height = value;
    SetDirtyFlag();
}

void FCDGeometryCapsule::SetRadius(const FMVector2& value)
{
    m_radius = value;
    SetDirtyFlag();
}
