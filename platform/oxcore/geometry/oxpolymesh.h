#pragma once

#include "oxfacegroup.h"
#include "oxpolygon.h"
#include "oxquad.h"
#include "oxtriangle.h"
#include "oxtsimplearray.h"
#include "oxvertexmesh.h"

#include <QStringList>
#include <vector>

// A mesh of triangles, quads and polygons with normals, material indices and
// face groups. Facets are built between beginEdit and finishEdit with
// startFace / addFaceEdge / finishFace, into the active material and groups.
class OXCORE_EXPORT OxPolyMesh : public OxVertexMesh {
    Q_OBJECT
public:
    OxPolyMesh();
    ~OxPolyMesh() override;

    OxVertexMesh* clone() const override;
    // A copy of the same kind (the caller owns it) whose active UVs are the
    // values of `map`, a UV set of vertex values with its discontinuities:
    // each corner takes map.getMapIndex(vertex, facet), facets counted as
    // triangles, quads, then polygons. Null for a map of another kind.
    OxPolyMesh* createAlternateUVMesh(const OxMap* map) const;

    int getNumNormals() const { return m_normals.size(); }
    void setNormalArray(int count);
    OxVec3* getNormalsPtr() { return m_normals.data(); }
    const OxVec3* getNormalsPtr() const { return m_normals.constData(); }

    Q_INVOKABLE int getNumTris() const { return int(m_tris.size()); }
    Q_INVOKABLE int getNumQuads() const { return int(m_quads.size()); }
    Q_INVOKABLE int getNumPolys() const { return int(m_polys.size()); }
    Q_INVOKABLE int getNumFacets() const { return getNumTris() + getNumQuads() + getNumPolys(); }
    void setNumTris(int count) { m_tris.resize(size_t(qMax(0, count))); }
    void setNumQuads(int count) { m_quads.resize(size_t(qMax(0, count))); }
    // Cuts the polygons back to the first `count` (never adds any), with
    // their corners.
    void setNumPolys(int count);
    void preSizeTris(int count) { m_tris.reserve(size_t(qMax(0, count))); }
    void preSizeQuads(int count) { m_quads.reserve(size_t(qMax(0, count))); }
    OxTriangle* getTrisPtr() { return m_tris.data(); }
    const OxTriangle* getTrisPtr() const { return m_tris.data(); }
    OxQuad* getQuadsPtr() { return m_quads.data(); }
    const OxQuad* getQuadsPtr() const { return m_quads.data(); }
    OxPolygon* getPolysPtr() { return m_polys.data(); }
    const OxPolygon* getPolysPtr() const { return m_polys.data(); }
    const int* getPolyVerticesPtr() const { return m_polyVertices.data(); }
    const int* getPolyUVsPtr() const { return m_polyUVs.data(); }
    const int* getPolyNormalsPtr() const { return m_polyNormals.data(); }
    // The crease angle (degrees) shading normals smooth across: none by
    // default (OxShadingNormals' own), one for every facet, or one per
    // material index (indices past the list take the default).
    bool hasCreaseAngle() const { return !m_creaseAngles.empty(); }
    void setCreaseAngle(float degrees);
    void setCreaseAngles(std::vector<float> perMaterial);
    void clearCreaseAngle() { m_creaseAngles.clear(); }
    // The angle for facets of material `index`, or `fallback` when the mesh sets none.
    float getCreaseAngle(int material, float fallback) const;

    // One more than the highest material index any facet uses.
    Q_INVOKABLE int getNumMaterialGroups() const;
    // Whether some facet uses the material at `index` of the shape's list.
    Q_INVOKABLE bool usesMaterial(int index) const;

    // Face building. beginEdit(true) removes all facets and face groups first.
    void beginEdit(bool clear = false) override;
    void finishEdit() override;
    Q_INVOKABLE void activateMaterial(int index);
    // Facets made from now on also belong to the group (made when missing).
    Q_INVOKABLE void activateFaceGroup(const QString& name);
    Q_INVOKABLE void deactivateFaceGroup(const QString& name);
    Q_INVOKABLE void startFace();
    Q_INVOKABLE void addFaceEdge(int vertex, int uv = -1, int normal = -1);
    // Adds the started face; false (nothing added) when it has fewer than
    // three corners, more than 255, or an index outside the mesh's arrays.
    Q_INVOKABLE bool finishFace();

    // Takes these triangles and quads as the mesh's own, in place of those it
    // has, without a copy; for a builder that has checked every index.
    void takeFacets(std::vector<OxTriangle>&& tris, std::vector<OxQuad>&& quads);
    // Gives face group `index` these facet lists in one step, for a builder
    // that writes the facet arrays itself and has checked every index.
    void setFaceGroupFacets(int index, QVector<int> tris, QVector<int> quads, QVector<int> polys);

    Q_INVOKABLE int getNumFaceGroups() const { return int(m_faceGroups.size()); }
    const OxFaceGroup* getFaceGroup(int index) const;
    // The group's index, or -1.
    Q_INVOKABLE int findFaceGroup(const QString& name) const;
    // A new mesh of the group's facets with only the vertices and UVs they
    // use; `vertexMap` receives, per new vertex, its index in this mesh.
    // Null for an unknown group. The caller owns the new mesh.
    OxPolyMesh* createMeshFromGroup(int group, OxTSimpleArray<int>& vertexMap) const;
    OxPolyMesh* createMeshFromGroup(const QString& name, OxTSimpleArray<int>& vertexMap) const;

    // True when every facet index lies inside the mesh's arrays.
    bool isValid(QString* problem = nullptr) const;
    bool sameFacetsAs(const OxPolyMesh& other) const;

    OX_SAVES_SECTIONS
    int finishLoad(OxInFile* file) override;

    enum PolySection : short {
        SectionNormals = 330,
        SectionTris = 331,
        SectionQuads = 332,
        SectionPolys = 333,
        SectionFaceGroups = 334
    };

protected:
    // Everything that makes the facets of the mesh, for a subclass that keeps
    // alternative facets over the same vertices.
    struct FacetStore {
        std::vector<OxTriangle> tris;
        std::vector<OxQuad> quads;
        std::vector<OxPolygon> polys;
        std::vector<int> polyVertices;
        std::vector<int> polyUVs;
        std::vector<int> polyNormals;
        QVector<OxVec3> normals;
        std::vector<OxFaceGroup> faceGroups;
    };
    void copyFacetsFrom(const OxPolyMesh& other);
    // Exchanges the mesh's facets with `store` without copying them; a face
    // being built is dropped.
    void swapFacets(FacetStore& store);
    // Writes the facet sections that loadSection reads back.
    void saveFacets(OxOutFile* file);

private:
    // The index ranges of a facet corner, taken once for a whole check.
    struct CornerLimits {
        int vertices;
        int uvs;
        int normals;
        bool hold(int vertex, int uv, int normal) const
        {
            return vertex >= 0 && vertex < vertices && uv >= -1 && uv < uvs && normal >= -1 && normal < normals;
        }
    };
    CornerLimits cornerLimits() const;
    std::vector<OxTriangle> m_tris;
    std::vector<OxQuad> m_quads;
    std::vector<OxPolygon> m_polys;
    std::vector<int> m_polyVertices;
    std::vector<int> m_polyUVs;
    std::vector<int> m_polyNormals;
    QVector<OxVec3> m_normals;
    std::vector<OxFaceGroup> m_faceGroups;
    std::vector<float> m_creaseAngles;
    bool m_creaseAnglePerMaterial = false;
    // Face building state.
    int m_activeMaterial = 0;
    QVector<int> m_activeGroups;
    QVector<int> m_faceVertices;
    QVector<int> m_faceUVs;
    QVector<int> m_faceNormals;
};
