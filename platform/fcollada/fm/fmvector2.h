/*
 * Pairs two components that start at zero and compare exactly; indexing steps from x to y, so the
 * index must be 0 or 1.
 */
#pragma once

// A two-component vector of the kit's math.
template <class T> struct FMVector2T {
    T x = T(0), y = T(0);

    FMVector2T() = default;
    FMVector2T(T x_, T y_) : x(x_), y(y_) {}

    bool operator==(const FMVector2T& o) const { return x == o.x && y == o.y; }
    bool operator!=(const FMVector2T& o) const { return !(*this == o); }
    T& operator[](int i) { return (&x)[i]; }
    const T& operator[](int i) const { return (&x)[i]; }
};

using FMVector2 = FMVector2T<float>;
