#pragma once

#include "icio.h"
#include "tcountedobject.h"

#include <initializer_list>
#include <memory>

// The export side's workbench for one mesh: positions, normals, UVs,
// material and facet-group names and polygons, written into a geometry as
// three sources and one polygons set per used material.
class TGeometryAccumulator
    : public TCountedObject<ICioGeometryAccumulator, CioQueryTable::Class::GeometryAccumulator, ICioGeometryAccumulator> {
public:
    TGeometryAccumulator();
    ~TGeometryAccumulator() override;

    bool SetPositions(int count, const float* xyz) override;
    int AddPosition(float x, float y, float z) override;
    bool ReservePositions(int count) override;
    bool SetNormals(int count, const float* xyz) override;
    int AddNormal(float x, float y, float z) override;
    bool ReserveNormals(int count) override;
    bool SetUVs(int count, const float* uv) override;
    int AddUV(float u, float v) override;
    int FindOrAddUV(float u, float v) override;
    bool ReserveUVs(int count) override;
    int FindOrAddMaterial(const char* name) override;
    int AddFacetGroup(const char* name) override;
    int AddTriangle(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2, int normal2, int uv2,
                    int material) override;
    int AddSharedIndexTriangle(int vertex0, int vertex1, int vertex2, int material) override;
    int AddQuad(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2, int normal2, int uv2,
                int position3, int normal3, int uv3, int material) override;
    int AddSharedIndexQuad(int vertex0, int vertex1, int vertex2, int vertex3, int material) override;
    int BeginPolygon(int material) override;
    bool AddCorner(int position, int normal, int uv) override;
    bool EndPolygon() override;
    bool ReservePolygons(int count) override;
    int CreatePolygon(int material, ICioPolygon** polygon) override;
    // False, appending nothing, for an accumulator not made by this library.
    bool Append(ICioGeometryAccumulator* other) override;
    bool AddPolygonToFacetGroup(int group, int polygon) override;
    // Polygons first .. first + count - 1; false, adding none, when one of
    // them is not a polygon or the group is not one.
    bool AddPolygonsToFacetGroup(int group, int first, int count) override;
    void Translate(float offsetX, float offsetY, float offsetZ) override;
    bool Triangulate() override;
    bool HasPositions() override;
    int GetPositionCount() override;
    const float* GetPositions() override;
    int GetNormalCount() override;
    const float* GetNormals() override;
    int GetUVCount() override;
    const float* GetUVs() override;
    int GetMaterialCount() override;
    const char* GetMaterialName(int index) override;
    int GetPolygonCount() override;
    // A view of polygon `index` made when first asked for, the same object
    // for the same polygon while the accumulator lives; null outside.
    ICioPolygon* GetPolygon(int index) override;
    int GetFacetGroupCount() override;
    const char* GetFacetGroupName(int index) override;
    int GetPolygonFacetGroups(int polygon, const int** groups) override;
    // Every polygon's corners as (position, normal, uv) triples, polygons in
    // order, to read and change in place: their number. They stay until a
    // polygon is added or changed.
    int GetCorners(int** corners) override;
    bool WriteTo(ICioGeometry* geometry) override;

private:
    struct Record;
    int addPolygonWithCorners(int material, std::initializer_list<int> corners);
    bool acceptsMaterial(int material) const;
    bool isPolygon(int index) const;
    bool writeSets(ICioGeometry* geometry);

    std::unique_ptr<Record> m_record;
};
