#pragma once

#include <QtGlobal>

// How many vertices, UVs, triangles and quads a generated primitive has, in
// 64 bits so that a caller can refuse a mesh too large before building it.
struct OxPrimitiveCounts {
    qint64 vertices = 0;
    qint64 uvs = 0;
    qint64 tris = 0;
    qint64 quads = 0;
};
