/*
 * Gathers a mesh in memory and hands it to an ICioGeometry through WriteTo. Corners refer to
 * positions, normals and UVs by index, and each polygon is added with a material index. Polygons
 * come whole, as triangles or quads, or corner by corner between BeginPolygon and EndPolygon.
 */
#pragma once

#include "iciodeclarations.h"
#include "iciounknown.h"

OXACOLLADA_INTERFACE_BEGIN

class OXACOLLADA_EXPORT ICioGeometryAccumulator : public virtual ICioUnknown {
    OXACOLLADA_INTERFACE_CONSTRUCTORS(ICioGeometryAccumulator)
    virtual bool SetPositions(int count, const float* xyz) = 0;
    virtual int AddPosition(float x, float y, float z) = 0;
    virtual bool ReservePositions(int count) = 0;
    virtual bool SetNormals(int count, const float* xyz) = 0;
    virtual int AddNormal(float x, float y, float z) = 0;
    virtual bool ReserveNormals(int count) = 0;
    virtual bool SetUVs(int count, const float* uv) = 0;
    virtual int AddUV(float u, float v) = 0;
    virtual int FindOrAddUV(float u, float v) = 0;
    virtual bool ReserveUVs(int count) = 0;
    virtual int FindOrAddMaterial(const char* name) = 0;
    virtual int AddFacetGroup(const char* name) = 0;
    /* Each corner has three indices of its own, so two triangles can share a position and still
       differ there in normal or UV, as at a hard edge or a UV seam. */
    virtual int AddTriangle(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2, int normal2,
                            int uv2, int material) = 0;
    /* One index per corner serves position, normal and UV alike, so the three lists must run in
       parallel: vertex 5 means position 5, normal 5 and UV 5. */
    virtual int AddSharedIndexTriangle(int vertex0, int vertex1, int vertex2, int material) = 0;
    virtual int AddQuad(int position0, int normal0, int uv0, int position1, int normal1, int uv1, int position2, int normal2,
                        int uv2, int position3, int normal3, int uv3, int material) = 0;
    virtual int AddSharedIndexQuad(int vertex0, int vertex1, int vertex2, int vertex3, int material) = 0;
    /* Opens a polygon whose corners follow one by one through AddCorner until EndPolygon closes
       it, so a pentagon takes seven calls. */
    virtual int BeginPolygon(int material) = 0;
    virtual bool AddCorner(int position, int normal, int uv) = 0;
    virtual bool EndPolygon() = 0;
    virtual bool ReservePolygons(int count) = 0;
    virtual int CreatePolygon(int material, ICioPolygon** polygon) = 0;
    virtual bool Append(ICioGeometryAccumulator* other) = 0;
    virtual bool AddPolygonToFacetGroup(int group, int polygon) = 0;
    /* Takes a run of consecutive polygons rather than an array: first 10 and count 3 mean polygons
       10, 11 and 12. */
    virtual bool AddPolygonsToFacetGroup(int group, int first, int count) = 0;
    virtual void Translate(float offsetX, float offsetY, float offsetZ) = 0;
    virtual bool Triangulate() = 0;
    virtual bool HasPositions() = 0;
    virtual int GetPositionCount() = 0;
    virtual const float* GetPositions() = 0;
    virtual int GetNormalCount() = 0;
    virtual const float* GetNormals() = 0;
    virtual int GetUVCount() = 0;
    virtual const float* GetUVs() = 0;
    virtual int GetMaterialCount() = 0;
    virtual const char* GetMaterialName(int index) = 0;
    virtual int GetPolygonCount() = 0;
    virtual ICioPolygon* GetPolygon(int index) = 0;
    virtual int GetFacetGroupCount() = 0;
    virtual const char* GetFacetGroupName(int index) = 0;
    /* A polygon can be in several groups, so their numbers come out as an array through the
       pointer. */
    virtual int GetPolygonFacetGroups(int polygon, const int** groups) = 0;
    virtual int GetCorners(int** corners) = 0;
    virtual bool WriteTo(ICioGeometry* geometry) = 0;
};

OXACOLLADA_INTERFACE_END
