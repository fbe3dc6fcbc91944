#pragma once

#include <QtGlobal>

// A facet of five or more corners, whose corner indices lie in the mesh's
// polygon corner arrays from `first` on.
struct OxPolygon {
    int first = 0;
    quint8 count = 0;
    quint8 material = 0;
};
