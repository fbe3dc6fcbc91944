/*
 * Manages a surface's trim groups, its texture surface and its place in the container. Trim groups
 * are spline containers filled through AddTrim with the index that AddTrimGroup returned. The
 * texture surface is a surface of the same class that points back at its owner.
 */
#include "fcdgeometrynurbssurface.h"

#include "fcdgeometrypsurface.h"
#include "fcdgeometryspline.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryNURBSSurface, FCDObject)

FCDGeometryNURBSSurface::FCDGeometryNURBSSurface(FCDocument* document, FCDGeometryPSurface* container)
    : FCDObject(document), m_container(container)
{
}

FCDGeometryNURBSSurface::~FCDGeometryNURBSSurface() = default;

size_t FCDGeometryNURBSSurface::GetIndex() const
{
    // A texture surface is not in the container's list, so its owner answers: the texture surface
    // of the third surface also reports 2.
    if (m_owner != nullptr)
        return m_owner->GetIndex();
    return m_container != nullptr ? m_container->GetSurfaceIndex(this) : FCDGeometryPSurface::NOT_FOUND;
}

void FCDGeometryNURBSSurface::SetDegrees(uint32_t u, uint32_t v)
{
    // The dirty flag is raised even when both degrees stay the same.
    m_uDegree = u;
    m_vDegree = v;
    SetDirtyFlag();
}

void FCDGeometryNURBSSurface::SetClosed(bool u, bool v)
{
    m_closedU = u;
    m_closedV = v;
    SetDirtyFlag();
}

size_t FCDGeometryNURBSSurface::AddTrimGroup()
{
    m_trimGroups.add(new FCDGeometrySpline(GetDocument(), nullptr));
    SetDirtyFlag();
    return m_trimGroups.size() - 1;
}

FCDSpline* FCDGeometryNURBSSurface::AddTrim(size_t group)
{
    FCDGeometrySpline* trims = m_trimGroups.at(group);
    return trims != nullptr ? trims->AddSpline() : nullptr;
}

FCDGeometryNURBSSurface* FCDGeometryNURBSSurface::GetOrCreateTextureSurface()
{
    if (m_textureSurface.empty()) {
        auto* texture = new FCDGeometryNURBSSurface(GetDocument(), m_container);
        // Without the owner, GetIndex would search the container for a surface that is not listed
        // there.
        texture->m_owner = this;
        m_textureSurface.add(texture);
        SetDirtyFlag();
    }
    return m_textureSurface.at(0);
}
