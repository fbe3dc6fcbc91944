/*
 * Stores a geometry's content by level, each level holding either a plain FCDObject as an empty
 * placeholder or a mesh, spline, PSurface or analytical shape. The create functions pass through
 * SetContent, which adds missing levels and replaces what the level held; the typed getters give
 * null when the level holds another kind.
 */
#include "fcdgeometry.h"

#include "fcdgeometrymesh.h"
#include "fcdgeometrypsurface.h"
#include "fcdgeometryspline.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometry, FCDEntity)

FCDGeometry::FCDGeometry(FCDocument* document) : FCDEntity(document) {}

FCDGeometry::~FCDGeometry()
{
    m_levels.clear();
}

size_t FCDGeometry::InsertLevel(size_t index)
{
    // An index past the end appends: with three levels, index 7 becomes 3, the value returned.
    const size_t at = index < m_levels.size() ? index : m_levels.size();
    m_levels.add(new FCDObject(GetDocument()), at);
    SetDirtyFlag();
    return at;
}

FCDObject* FCDGeometry::GetContent(size_t level) const
{
    FCDObject* content = m_levels.at(level);
    // An object of exactly the base type is a placeholder, reported as no content.
    return content != nullptr && content->GetObjectType() != FCDObject::GetClassType() ? content : nullptr;
}

FCDGeometryMesh* FCDGeometry::GetMesh(size_t level) const
{
    return FUDynamicCast<FCDGeometryMesh>(m_levels.at(level));
}

FCDGeometryMesh* FCDGeometry::CreateMesh(size_t level)
{
    // A new mesh is made on each call, even if the level already has one.
    return static_cast<FCDGeometryMesh*>(SetContent(level, new FCDGeometryMesh(GetDocument(), this)));
}

FCDGeometrySpline* FCDGeometry::GetSpline(size_t level) const
{
    return FUDynamicCast<FCDGeometrySpline>(m_levels.at(level));
}

FCDGeometrySpline* FCDGeometry::CreateSpline(size_t level)
{
    return static_cast<FCDGeometrySpline*>(SetContent(level, new FCDGeometrySpline(GetDocument(), this)));
}

FCDGeometryPSurface* FCDGeometry::GetPSurface(size_t level) const
{
    return FUDynamicCast<FCDGeometryPSurface>(m_levels.at(level));
}

FCDGeometryPSurface* FCDGeometry::CreatePSurface(size_t level)
{
    return static_cast<FCDGeometryPSurface*>(SetContent(level, new FCDGeometryPSurface(GetDocument(), this)));
}

FCDGeometryAnalytical* FCDGeometry::GetAnalytical(size_t level) const
{
    return FUDynamicCast<FCDGeometryAnalytical>(m_levels.at(level));
}

FCDGeometryAnalytical* FCDGeometry::CreateAnalytical(FCDGeometryAnalytical::Type type, size_t level)
{
    FCDGeometryAnalytical* shape = FCDGeometryAnalytical::Create(GetDocument(), type);
    // An unknown kind returns before SetContent, so no level is added or replaced.
    return shape != nullptr ? static_cast<FCDGeometryAnalytical*>(SetContent(level, shape)) : nullptr;
}

FCDObject* FCDGeometry::SetContent(size_t level, FCDObject* content)
{
    // With one level present, a request for level 3 adds placeholders 1, 2 and 3.
    while (m_levels.size() <= level)
        InsertLevel(m_levels.size());
    // Fetched before the add, which puts the new content at this same index.
    FCDObject* old = m_levels.at(level);
    m_levels.add(content, level);
    old->Release();
    SetDirtyFlag();
    return content;
}
