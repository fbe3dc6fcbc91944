#pragma once

#include "dlmath.h"
#include "dlmesh.h"

#include <string>
#include <vector>

// A value given at key times of a motion block, and where it is between them.
// Before the first key and after the last the nearest key holds.
struct DlMotion {
    std::vector<float> times;
    std::vector<DlMatrix> keys; // transformations; empty when still

    bool moving() const { return !keys.empty(); }
    DlMatrix transformAt(float time) const;
    // The shape of a deforming primitive at a time: the key shapes' points and
    // normals blended; shapes have one entry per time and match in size.
    static DlMesh shapeAt(const std::vector<DlMesh>& shapes, const std::vector<float>& times, float time);
    // Makes key shapes ready to be blended: quadrics whose size or sweep changes from key to
    // key are diced again on the finest of their grids. False, with the reason, when the
    // shapes are not as many as the times or differ in their points or triangles.
    static bool fitShapes(std::vector<DlMesh>& shapes, const std::vector<float>& times, std::string* why);

private:
    // The key before time and the weight of the one after it.
    static size_t interval(const std::vector<float>& times, float time, float* weight);
};
