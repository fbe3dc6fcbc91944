#pragma once

#include <QVector>

class OxVertexMesh;

// The vertices of a mesh that lie on vertices of a target mesh (rest
// positions equal within 1e-5 on every axis): per mesh vertex the first
// target vertex in index order it lies on, or -1.
class OxU3DWeldMap {
public:
    static QVector<int> generate(const OxVertexMesh& target, const OxVertexMesh& mesh);
};
