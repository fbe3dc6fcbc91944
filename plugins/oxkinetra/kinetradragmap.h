#pragma once

#include <QString>
#include <array>

// Turns the three drag components of a bone point into deltas of the bone's
// X, Y and Z rotations through the point's three maps.
class KinetraDragMap {
public:
    struct Map {
        QString label; // the resolved label; empty drives nothing
        bool positive = true;
    };
    using Triple = std::array<int, 3>;

    // `axisLabels` are the labels of the bone's X, Y and Z rotation
    // properties, null for a property the bone lacks. A map goes to the first
    // axis whose label contains its label (ignoring case), a later map on the
    // same axis replacing the value; a map that finds none goes by "xrot",
    // "yrot" or "zrot" in its label to an axis no label map took.
    static Triple map(const std::array<QString, 3>& axisLabels, const std::array<Map, 3>& maps, const Triple& components);
};
