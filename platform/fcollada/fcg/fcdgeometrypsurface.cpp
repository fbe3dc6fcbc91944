/*
 * Holds the surfaces of a parametric geometry and finds their positions. Each new surface receives
 * this container, through which it later asks for its own index.
 */
#include "fcdgeometrypsurface.h"

#include "fcdgeometrynurbssurface.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryPSurface, FCDObject)

FCDGeometryPSurface::FCDGeometryPSurface(FCDocument* document, FCDGeometry* parent) : FCDObject(document), m_parent(parent) {}

FCDGeometryPSurface::~FCDGeometryPSurface() = default;

FCDGeometryNURBSSurface* FCDGeometryPSurface::AddSurface()
{
    SetDirtyFlag();
    return m_surfaces.add(new FCDGeometryNURBSSurface(GetDocument(), this));
}

// Compares addresses in order; a null, foreign or texture surface gives NOT_FOUND.
size_t FCDGeometryPSurface::GetSurfaceIndex(const FCDGeometryNURBSSurface* surface) const
{
    for (size_t i = 0; i < m_surfaces.size(); ++i)
        if (m_surfaces[i] == surface)
            return i;
    return NOT_FOUND;
}
