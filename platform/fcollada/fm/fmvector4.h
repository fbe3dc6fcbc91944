#pragma once

// A four-component vector of the kit's math (also the kit's RGBA colour).
template <class T> struct FMVector4T {
    T x = T(0), y = T(0), z = T(0), w = T(0);

    FMVector4T() = default;
    FMVector4T(T x_, T y_, T z_, T w_) : x(x_), y(y_), z(z_), w(w_) {}

    bool operator==(const FMVector4T& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const FMVector4T& o) const { return !(*this == o); }
    T& operator[](int i) { return (&x)[i]; }
    const T& operator[](int i) const { return (&x)[i]; }
};

using FMVector4 = FMVector4T<float>;
