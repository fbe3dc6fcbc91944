#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fudaegeometryinput.h"
#include "fuobjectcontainer.h"
#include "futrackedptr.h"

class FCDGeometry;
class FCDGeometryPolygons;
class FCDGeometrySource;

// A polygon mesh: data sources, the vertex sources among them (every
// polygon set reads them at offset 0) and polygon sets.
class FCOLLADA_EXPORT FCDGeometryMesh : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryMesh)
public:
    FCDGeometryMesh(FCDocument* document, FCDGeometry* parent);
    ~FCDGeometryMesh() override;

    FCDGeometry* GetParent() const { return m_parent; }

    size_t GetSourceCount() const { return m_sources.size(); }
    FCDGeometrySource* GetSource(size_t index) const { return m_sources.at(index); }
    FCDGeometrySource* AddSource(FUDaeGeometryInput::Semantic type);
    FCDGeometrySource* FindSourceById(const std::string& id) const;
    FCDGeometrySource* FindSourceByType(FUDaeGeometryInput::Semantic type) const;

    // The vertex sources that still exist, in order.
    std::vector<FCDGeometrySource*> GetVertexSources() const { return FULiveObjects(m_vertexSources); }
    bool IsVertexSource(const FCDGeometrySource* source) const;
    // A new source that is also a vertex source: every polygon set gets an
    // input on it at offset 0.
    FCDGeometrySource* AddVertexSource(FUDaeGeometryInput::Semantic type);
    // Makes an existing source of this mesh a vertex source, as above.
    void AddVertexSource(FCDGeometrySource* source);

    size_t GetPolygonsCount() const { return m_polygons.size(); }
    FCDGeometryPolygons* GetPolygons(size_t index) const { return m_polygons.at(index); }
    // A new polygon set with an offset-0 input on every vertex source.
    FCDGeometryPolygons* AddPolygons();

    // The id of the geometry whose convex hull this mesh stands for; empty when none.
    const std::string& GetConvexHullOf() const { return m_convexHullOf; }
    void SetConvexHullOf(const std::string& id) { SetField(m_convexHullOf, id); }
    bool IsConvex() const { return m_convex; }
    void SetConvex(bool convex) { SetField(m_convex, convex); }
    // Whether the mesh is to be replaced by its convex hull at the next Recalculate.
    bool GetConvexify() const { return m_convexify; }
    void SetConvexify(bool convexify) { SetField(m_convexify, convexify); }
    // Replaces the polygon sets by one triangle set over the convex hull of
    // the positions, whose source then holds the hull's corners only; the
    // other sources are released. False, and nothing changed, when the
    // positions do not span a volume.
    bool MakeConvex();

    // Makes this mesh a copy of the other: sources (with ids, names, types
    // and data, not their extras), vertex sources, polygon sets with their
    // inputs, indices, faces, holes and material symbols. The convex fields
    // stay this mesh's own.
    void CopyFrom(const FCDGeometryMesh& other);

    // Makes the mesh convex when it is marked so, then recalculates every polygon set.
    void Recalculate();

private:
    FCDGeometry* m_parent;
    FUObjectContainer<FCDGeometrySource> m_sources;
    std::vector<FUTrackedPtr<FCDGeometrySource>> m_vertexSources;
    FUObjectContainer<FCDGeometryPolygons> m_polygons;
    std::string m_convexHullOf;
    bool m_convex = false;
    bool m_convexify = false;
};
