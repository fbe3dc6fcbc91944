#pragma once

// The plain scans the vertex searches of the morph follower and the
// level-of-detail action must agree with: every candidate vertex tried for
// every vertex searched for. Tests compare the searches with them, and the
// geometry_match benchmark times the searches against them.

#include <QMap>
#include <QVector>

class OxPolyMesh;
class OxVec3;
class OxVertexMesh;

namespace oxtest {

// The follower's weights with each item vertex's side given (0 left, 1 right,
// 2 centre).
QVector<QMap<int, double>> plainNearestFigureVertices(const OxVertexMesh& figure, const OxPolyMesh& item,
                                                      const QVector<int>& sides);
// A mesh of `count` vertices spread at random (from `seed`) over a cube of
// side `size` from `corner`, a triangle over each three in turn, in the face
// groups "lArm", "rArm" and "hip" by turns (the caller owns it).
OxPolyMesh* scatteredTriangles(int count, unsigned seed, float size, const OxVec3& corner);
// The first base vertex strictly within 0.005 on every axis, or -1.
QVector<int> plainMatchVertices(const OxPolyMesh& base, const OxPolyMesh& level);

} // namespace oxtest
