#pragma once

#include <QtGlobal>

// A three-cornered facet: per corner a vertex, UV and normal index (-1 for
// none), and the index of its material in the shape's list.
struct OxTriangle {
    int vertex[3] = {0, 0, 0};
    int uv[3] = {-1, -1, -1};
    int normal[3] = {-1, -1, -1};
    quint8 material = 0;
};
