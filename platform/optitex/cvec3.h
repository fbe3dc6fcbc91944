/*
 * Computes with three doubles by value, widening float triples on the way in and rounding back to
 * single precision only on the way out.
 */
#pragma once

#include <cmath>

// The small vector arithmetic of the solver and the display geometry, in
// double precision (the engine stores floats and computes in doubles).
struct CVec3 {
    double x = 0, y = 0, z = 0;

    CVec3() = default;
    CVec3(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    static CVec3 fromFloats(const float* p) { return {p[0], p[1], p[2]}; }
    void toFloats(float* p) const
    {
        p[0] = float(x);
        p[1] = float(y);
        p[2] = float(z);
    }

    CVec3 operator+(const CVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    CVec3 operator-(const CVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    CVec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    CVec3& operator+=(const CVec3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    CVec3& operator-=(const CVec3& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    double dot(const CVec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Right-handed: (1, 0, 0) cross (0, 1, 0) gives (0, 0, 1), and swapping the operands flips the
    // sign.
    CVec3 cross(const CVec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    CVec3 normalized() const
    {
        const double l = length();
        // A zero length fails the test and yields the zero vector, with no division; (3, 0, 4) has
        // length 5 and gives (0.6, 0, 0.8).
        return l > 0 ? *this * (1.0 / l) : CVec3();
    }
};
