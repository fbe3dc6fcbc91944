#include "fcdgeometryplane.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryPlane, FCDGeometryAnalytical)

FCDGeometryPlane::FCDGeometryPlane(FCDocument* document) : FCDGeometryAnalytical(document) {}

void FCDGeometryPlane::SetNormal(const FMVector3& value)
{
    m_normal = value;
    SetDirtyFlag();
}

void FCDGeometryPlane::SetD(float value)
{
    m_d = value;
    SetDirtyFlag();
}
