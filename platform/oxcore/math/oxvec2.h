/*
 * Inline arithmetic on a pair of floats, with the compound operators built on the binary ones and
 * length built on dot.
 */
#pragma once

#include <cmath>

// Two-component float vector (texture coordinates, screen positions).
class OxVec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    OxVec2() = default;
    OxVec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    // Index 0 is x; any other index gives y, without a range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    OxVec2 operator+(const OxVec2& v) const { return {x + v.x, y + v.y}; }
    OxVec2 operator-(const OxVec2& v) const { return {x - v.x, y - v.y}; }
    OxVec2 operator-() const { return {-x, -y}; }
    OxVec2 operator*(float s) const { return {x * s, y * s}; }
    OxVec2 operator/(float s) const { return {x / s, y / s}; }
    OxVec2& operator+=(const OxVec2& v) { return *this = *this + v; }
    OxVec2& operator-=(const OxVec2& v) { return *this = *this - v; }
    OxVec2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison; use equals for computed values.
    bool operator==(const OxVec2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const OxVec2& v) const { return !(*this == v); }

    float dot(const OxVec2& v) const { return x * v.x + y * v.y; }
    float length() const { return std::sqrt(dot(*this)); }
    // Each component is tested by itself, so with tolerance 1 the points (0, 0) and (1, 1) are
    // equal although they lie 1.41 apart.
    bool equals(const OxVec2& v, float tolerance) const
    {
        return std::fabs(x - v.x) <= tolerance && std::fabs(y - v.y) <= tolerance;
    }
};

inline OxVec2 operator*(float s, const OxVec2& v)
{
    return v * s;
}
