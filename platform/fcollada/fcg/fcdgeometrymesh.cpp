#include "fcdgeometrymesh.h"

#include "fcdgeometrypolygons.h"
#include "fcdgeometrysource.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryMesh, FCDObject)

FCDGeometryMesh::FCDGeometryMesh(FCDocument* document, FCDGeometry* parent) : FCDObject(document), m_parent(parent) {}

FCDGeometryMesh::~FCDGeometryMesh()
{
    m_polygons.clear();
    m_sources.clear();
}

FCDGeometrySource* FCDGeometryMesh::AddSource(FUDaeGeometryInput::Semantic type)
{
    SetDirtyFlag();
    return m_sources.add(new FCDGeometrySource(GetDocument(), type));
}

FCDGeometrySource* FCDGeometryMesh::FindSourceById(const std::string& id) const
{
    const std::string key = !id.empty() && id[0] == '#' ? id.substr(1) : id;
    for (FCDGeometrySource* source : m_sources)
        if (source->HasDaeId() && source->GetDaeId() == key)
            return source;
    return nullptr;
}

FCDGeometrySource* FCDGeometryMesh::FindSourceByType(FUDaeGeometryInput::Semantic type) const
{
    for (FCDGeometrySource* source : m_sources)
        if (source->GetType() == type)
            return source;
    return nullptr;
}

std::vector<FCDGeometrySource*> FCDGeometryMesh::GetVertexSources() const
{
    std::vector<FCDGeometrySource*> sources;
    for (FCDGeometrySource* source : m_vertexSources)
        if (source != nullptr)
            sources.push_back(source);
    return sources;
}

bool FCDGeometryMesh::IsVertexSource(const FCDGeometrySource* source) const
{
    for (FCDGeometrySource* known : m_vertexSources)
        if (known != nullptr && known == source)
            return true;
    return false;
}

FCDGeometrySource* FCDGeometryMesh::AddVertexSource(FUDaeGeometryInput::Semantic type)
{
    FCDGeometrySource* source = AddSource(type);
    AddVertexSource(source);
    return source;
}

void FCDGeometryMesh::AddVertexSource(FCDGeometrySource* source)
{
    if (source == nullptr || IsVertexSource(source) || !m_sources.contains(source))
        return;
    m_vertexSources.emplace_back(source);
    for (FCDGeometryPolygons* polygons : m_polygons)
        polygons->AddInput(source, 0);
    SetDirtyFlag();
}

FCDGeometryPolygons* FCDGeometryMesh::AddPolygons()
{
    FCDGeometryPolygons* polygons = m_polygons.add(new FCDGeometryPolygons(GetDocument(), this));
    for (FCDGeometrySource* source : GetVertexSources())
        polygons->AddInput(source, 0);
    SetDirtyFlag();
    return polygons;
}

void FCDGeometryMesh::SetConvexHullOf(const std::string& id)
{
    m_convexHullOf = id;
    SetDirtyFlag();
}

void FCDGeometryMesh::SetConvex(bool convex)
{
    m_convex = convex;
    SetDirtyFlag();
}

void FCDGeometryMesh::SetConvexify(bool convexify)
{
    m_convexify = convexify;
    SetDirtyFlag();
}

void FCDGeometryMesh::Recalculate()
{
    for (FCDGeometryPolygons* polygons : m_polygons)
        polygons->Recalculate();
}
