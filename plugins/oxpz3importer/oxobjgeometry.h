#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

#include "oxquad.h"
#include "oxtriangle.h"

// One corner of a polygon: 0-based indices into the vertex and UV lists.
// `uv` is 0 for faces written without UV references (and when no UVs were read).
struct OxObjEdgeIndices {
    int vertex = 0;
    int uv = 0;
};

// A face of five or more corners, in file order.
struct OxObjPolygon {
    int material = -1;
    std::vector<OxObjEdgeIndices> corners;
};

// A named face group: indices into the triangle, quad and polygon lists, in
// the lists the mesh's face groups keep, so that they are handed over as read.
struct OxObjFaceGroup {
    QString name;
    QVector<int> triangles;
    QVector<int> quads;
    QVector<int> polygons;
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
    // Triangles and quads in the mesh's own form, so that the scene builder
    // hands them to the mesh without a copy: `uv` as for polygon corners,
    // `normal` the corner's vertex (the mesh keeps a normal per vertex, which
    // the application computes), `material` the index in `materials`.
    std::vector<OxTriangle> triangles;
    std::vector<OxQuad> quads;
    std::vector<OxObjPolygon> polygons;
    // In the order of first appearance.
    std::vector<OxObjFaceGroup> groups;
    // Material names in the order of first use; "default" for faces before any usemtl.
    QStringList materials;
    // The file named by the last accepted mtllib line, as written.
    QString materialLibrary;
};
