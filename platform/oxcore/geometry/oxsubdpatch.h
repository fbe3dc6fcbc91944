#pragma once

#include <QtGlobal>

// One face of a subdivision control mesh as four corners; a triangle repeats
// its third corner in the fourth.
struct OxSubDPatch {
    int vertex[4] = {0, 0, 0, 0};
    int uv[4] = {-1, -1, -1, -1};
    int normal[4] = {-1, -1, -1, -1};
    quint8 material = 0;
};
