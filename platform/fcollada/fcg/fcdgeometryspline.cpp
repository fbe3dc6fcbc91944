#include "fcdgeometryspline.h"

#include "fcdspline.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometrySpline, FCDObject)

FCDSpline* FCDGeometrySpline::AddSpline()
{
    SetDirtyFlag();
    return m_splines.add(new FCDSpline(GetDocument()));
}
