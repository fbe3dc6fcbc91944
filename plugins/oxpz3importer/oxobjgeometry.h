#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One corner of a face: 0-based indices into the vertex and UV lists. `uv` is
// 0 for faces written without UV references (and when no UVs were read).
struct OxObjEdgeIndices {
    int vertex = 0;
    int uv = 0;
};

// Facets carry the index of their material in OxObjGeometry::materials.
struct OxObjTriangle {
    int material = -1;
    OxObjEdgeIndices corners[3];
};

struct OxObjQuad {
    int material = -1;
    OxObjEdgeIndices corners[4];
};

// A face of five or more corners, in file order.
struct OxObjPolygon {
    int material = -1;
    std::vector<OxObjEdgeIndices> corners;
};

// A named face group: indices into the triangle, quad and polygon lists.
struct OxObjFaceGroup {
    QString name;
    std::vector<int> triangles;
    std::vector<int> quads;
    std::vector<int> polygons;
};

// A vertex as written in the file; the axis conversion belongs to the scene builder.
struct OxObjPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct OxObjUV {
    float u = 0.0f;
    float v = 0.0f;
};

// Everything an OBJ read gives the scene builder. Every index in it is in range.
struct OxObjGeometry {
    std::vector<OxObjPoint> vertices;
    std::vector<OxObjUV> uvs;
    std::vector<OxObjTriangle> triangles;
    std::vector<OxObjQuad> quads;
    std::vector<OxObjPolygon> polygons;
    // In the order of first appearance.
    std::vector<OxObjFaceGroup> groups;
    // Material names in the order of first use; "default" for faces before any usemtl.
    QStringList materials;
    // The file named by the last accepted mtllib line, as written.
    QString materialLibrary;
};
