/*
 * Supplies the arithmetic for points, directions, normals and transforms, with small value types
 * that own no memory. A DlMatrix treats the three kinds of DlVec3 differently, through point(),
 * vector() and normalByInverse(), and the caller must pick the right one because the type does not
 * tell them apart.
 */
#pragma once

#include <algorithm>
#include <cmath>

// Small vector and matrix types of the renderer. Matrices are row-major and
// multiply row vectors from the left (p' = p * M), as in the RenderMan Interface.

struct DlVec3 {
    float x = 0, y = 0, z = 0;
    DlVec3() = default;
    DlVec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    // Any index other than 0 or 1 gives z, so an index out of range goes unnoticed.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    DlVec3 operator+(const DlVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    DlVec3 operator-(const DlVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    DlVec3 operator-() const { return {-x, -y, -z}; }
    DlVec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Component by component, as for filtering one colour by another; dlDot() gives the scalar
    // product.
    DlVec3 operator*(const DlVec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
    DlVec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    DlVec3& operator+=(const DlVec3& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    DlVec3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
};

inline float dlDot(const DlVec3& a, const DlVec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters: x cross y gives z, and swapping the arguments flips the sign.
inline DlVec3 dlCross(const DlVec3& a, const DlVec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float dlLength(const DlVec3& a)
{
    return std::sqrt(dlDot(a, a));
}
// A zero vector comes back unchanged instead of as NaN, so the result is not certain to have unit
// length.
inline DlVec3 dlNormalize(const DlVec3& a)
{
    const float l = dlLength(a);
    return l > 0 ? a / l : a;
}
inline DlVec3 dlMin(const DlVec3& a, const DlVec3& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
inline DlVec3 dlMax(const DlVec3& a, const DlVec3& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// base to the power exponent; a whole exponent up to 64 (a beam distribution, a highlight's
// sharpness) by multiplying, which is many times faster than std::pow.
inline float dlPower(float base, float exponent)
{
    // Written as a negation so that a NaN exponent also goes to std::pow and never reaches the
    // cast to unsigned.
    if (!(exponent >= 0 && exponent <= 64) || exponent != std::floor(exponent))
        return std::pow(base, exponent);
    float result = 1;
    // Squares base for each bit of the exponent and multiplies in the set ones. For 2 to the power
    // 5 (binary 101), result becomes 2, base goes 4, 16, and the last bit gives 32. An exponent of
    // 0 leaves 1.
    for (unsigned n = unsigned(exponent); n; n >>= 1, base *= base)
        if (n & 1)
            result *= base;
    return result;
}

struct DlMatrix {
    // Identity by default; rotate() and skew() rely on it for the entries they do not set.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    // Reads 16 floats row by row, so a[7] lands in m[1][3].
    static DlMatrix fromArray(const float* a)
    {
        DlMatrix r;
        for (int i = 0; i < 16; ++i)
            r.m[i / 4][i % 4] = a[i];
        return r;
    }
    // this * o: apply this first, then o.
    DlMatrix operator*(const DlMatrix& o) const
    {
        DlMatrix r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j] + m[i][3] * o.m[3][j];
        return r;
    }
    DlVec3 point(const DlVec3& p) const
    {
        const float x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0];
        const float y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1];
        const float z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2];
        const float w = p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3];
        // Dividing by w completes a perspective transform. A w of 0 has no finite image, so the
        // undivided coordinates are returned.
        return (w != 1.0f && w != 0.0f) ? DlVec3(x / w, y / w, z / w) : DlVec3(x, y, z);
    }
    // Leaves out the last row, so translation does not move a direction, and does not divide by w.
    DlVec3 vector(const DlVec3& v) const
    {
        return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
                v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
    }
    // Normals transform by the inverse transpose; pass the inverse matrix.
    DlVec3 normalByInverse(const DlVec3& n) const
    {
        // Indexes the matrix transposed compared with vector(). Under scale(2, 1, 1) the normal
        // (1, 1, 0) becomes (0.5, 1, 0), which still has to be normalized.
        return {n.x * m[0][0] + n.y * m[0][1] + n.z * m[0][2], n.x * m[1][0] + n.y * m[1][1] + n.z * m[1][2],
                n.x * m[2][0] + n.y * m[2][1] + n.z * m[2][2]};
    }
    // Determinant of the upper 3x3 part; negative when the transform mirrors, as scale(-1, 1, 1)
    // does with -1.
    float determinant3() const
    {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    }
    DlMatrix inverse() const;

    static DlMatrix translate(float x, float y, float z);
    static DlMatrix scale(float x, float y, float z);
    static DlMatrix rotate(float degrees, float x, float y, float z);
    static DlMatrix skew(float degrees, const DlVec3& a, const DlVec3& b);
    static DlMatrix perspective(float fovDegrees);
};
