#include "fcdgeometrybox.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryBox, FCDGeometryAnalytical)

FCDGeometryBox::FCDGeometryBox(FCDocument* document) : FCDGeometryAnalytical(document) {}

void FCDGeometryBox::SetHalfExtents(const FMVector3& value)
{
    m_halfExtents = value;
    SetDirtyFlag();
}
