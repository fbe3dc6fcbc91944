/*
 * Adds new splines to a geometry's spline list, creating each in the same document as the list
 * itself.
 */
#include "fcdgeometryspline.h"

#include "fcdspline.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometrySpline, FCDObject)

FCDGeometrySpline::FCDGeometrySpline(FCDocument* document, FCDGeometry* parent) : FCDObject(document), m_parent(parent) {}

// Defined here, where FCDSpline is a complete type; the header only forward-declares it.
FCDGeometrySpline::~FCDGeometrySpline() = default;

FCDSpline* FCDGeometrySpline::AddSpline()
{
    SetDirtyFlag();
    return m_splines.add(new FCDSpline(GetDocument()));
}
