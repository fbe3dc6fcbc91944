#pragma once

#include <QMap>
#include <QVector>

class OxMorph;
class OxPolyMesh;
class OxVertexMesh;

// How a figure's morph is rebuilt on an item fit to it: each item vertex
// takes a weighted average of the deltas of the figure vertices around it.

// Per vertex of the item, the figure vertices it follows and their weights.
using OxFollowWeights = QVector<QMap<int, double>>;

enum OxVertexSide { OxLeftSide = 0, OxRightSide = 1, OxCentreSide = 2 };

// The side of each vertex by the first letter of its faces' face group
// ('l'/'L' left, 'r'/'R' right, anything else centre); a vertex shared by
// faces of different sides takes the side of the last; a vertex of no face
// is left.
QVector<int> classifyVertexSides(const OxPolyMesh& item);

// For each item vertex, the figure vertices within 1.5 times the mean
// distance of its five nearest ones on its side (the radius doubling until
// one is found), weighted by the square root of their distance and
// normalised. The search ends when the radius is 0 or spans the whole figure
// mesh; a vertex that found nothing gets an empty map.
OxFollowWeights findNearestFigureVertices(const OxVertexMesh& figure, const OxPolyMesh& item);

// A morph of the item's `vertexCount` vertices with a delta for every one:
// the weighted deltas of the figure morph. It takes the figure morph's name,
// label, channel range and clamping, under the path "Morph Follower".
OxMorph* transferMorph(const OxMorph& figureMorph, const OxFollowWeights& weights, int vertexCount);
