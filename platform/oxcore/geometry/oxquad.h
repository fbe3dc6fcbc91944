#pragma once

#include <QtGlobal>

// A four-cornered facet; see OxTriangle.
struct OxQuad {
    int vertex[4] = {0, 0, 0, 0};
    int uv[4] = {-1, -1, -1, -1};
    int normal[4] = {-1, -1, -1, -1};
    quint8 material = 0;
};
