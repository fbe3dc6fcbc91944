/*
 * Provides three-component arithmetic that returns new values and leaves its operands unchanged;
 * Length builds on Dot, and Normalized on Length.
 */
#pragma once

#include <cmath>

// A three-component vector of the kit's math.
template <class T> struct FMVector3T {
    T x = T(0), y = T(0), z = T(0);

    FMVector3T() = default;
    FMVector3T(T x_, T y_, T z_) : x(x_), y(y_), z(z_) {}

    static FMVector3T XAxis() { return {T(1), T(0), T(0)}; }
    static FMVector3T YAxis() { return {T(0), T(1), T(0)}; }
    static FMVector3T ZAxis() { return {T(0), T(0), T(1)}; }

    bool operator==(const FMVector3T& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const FMVector3T& o) const { return !(*this == o); }
    FMVector3T operator+(const FMVector3T& o) const { return {x + o.x, y + o.y, z + o.z}; }
    FMVector3T operator-(const FMVector3T& o) const { return {x - o.x, y - o.y, z - o.z}; }
    FMVector3T operator*(T s) const { return {x * s, y * s, z * s}; }
    T& operator[](int i) { return (&x)[i]; }
    const T& operator[](int i) const { return (&x)[i]; }

    T Dot(const FMVector3T& o) const { return x * o.x + y * o.y + z * o.z; }
    // The order of operands matters: XAxis cross YAxis gives (0, 0, 1), and swapping them gives
    // (0, 0, -1).
    FMVector3T Cross(const FMVector3T& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    T Length() const { return std::sqrt(Dot(*this)); }
    // The unit vector of the same direction; the zero vector stays zero.
    FMVector3T Normalized() const
    {
        const T length = Length();
        // The test keeps a zero length out of the division. For (3, 0, 4) the length is 5, and
        // scaling by 0.2 gives (0.6, 0, 0.8).
        return length > T(0) ? *this * (T(1) / length) : *this;
    }
    // True when every component differs by at most the tolerance.
    bool IsEquivalent(const FMVector3T& o, T tolerance) const
    {
        // A difference equal to the tolerance still passes, while a NaN component makes its
        // comparison false and so the whole result.
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance && std::fabs(z - o.z) <= tolerance;
    }
};

using FMVector3 = FMVector3T<float>;
