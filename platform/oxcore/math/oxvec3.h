#pragma once

#include <cmath>

// Three-component float vector for positions, directions and angle triples.
class OxVec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    OxVec3() = default;
    OxVec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    // Components 0, 1, 2 are x, y, z; any other index gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    OxVec3 operator+(const OxVec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    OxVec3 operator-(const OxVec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    OxVec3 operator-() const { return {-x, -y, -z}; }
    OxVec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    OxVec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    OxVec3& operator+=(const OxVec3& v) { return *this = *this + v; }
    OxVec3& operator-=(const OxVec3& v) { return *this = *this - v; }
    OxVec3& operator*=(float s) { return *this = *this * s; }
    OxVec3& operator/=(float s) { return *this = *this / s; }
    bool operator==(const OxVec3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const OxVec3& v) const { return !(*this == v); }

    float dot(const OxVec3& v) const { return x * v.x + y * v.y + z * v.z; }
    OxVec3 cross(const OxVec3& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }

    // Scales to unit length and returns the previous length; a zero vector stays zero.
    float normalize()
    {
        const float len = length();
        if (len > 0.0f)
            *this /= len;
        return len;
    }
    OxVec3 normalized() const
    {
        OxVec3 v = *this;
        v.normalize();
        return v;
    }

    // True when every component differs by at most `tolerance`.
    bool equals(const OxVec3& v, float tolerance) const
    {
        return std::fabs(x - v.x) <= tolerance && std::fabs(y - v.y) <= tolerance && std::fabs(z - v.z) <= tolerance;
    }
};

inline OxVec3 operator*(float s, const OxVec3& v)
{
    return v * s;
}
