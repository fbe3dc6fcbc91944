/*
 * Inline arithmetic on four floats in which w is an ordinary component: sums, scaling, comparison
 * and dot all include it, and nothing divides by it.
 */
#pragma once

#include "oxvec3.h"

// Four-component float vector (homogeneous points, plane equations).
class OxVec4 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The default is all zero, unlike OxQuat, whose w starts at 1.
    float w = 0.0f;

    OxVec4() = default;
    OxVec4(float xValue, float yValue, float zValue, float wValue) : x(xValue), y(yValue), z(zValue), w(wValue) {}
    OxVec4(const OxVec3& v, float wValue) : x(v.x), y(v.y), z(v.z), w(wValue) {}

    // Components 0..3 are x, y, z, w; any other index gives w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    OxVec4 operator+(const OxVec4& v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    OxVec4 operator-(const OxVec4& v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
    OxVec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    bool operator==(const OxVec4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
    bool operator!=(const OxVec4& v) const { return !(*this == v); }

    // For a plane (0, 0, 1, -2) and the point (5, 5, 3, 1) this gives 3 - 2 = 1, the signed
    // distance when the normal has unit length.
    float dot(const OxVec4& v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }
};
