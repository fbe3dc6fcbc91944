/*
 * Provides the 4x4 matrix used for transforms, with building, multiplying, inverting and
 * comparing. The methods share one column-major layout, in which flat index i is column i / 4 and
 * row i % 4, so values can pass between the flat and the [c][r] views without reordering. Points
 * are treated as column vectors, which fixes the order in which products apply.
 */
#pragma once

#include "fmvector3.h"

// A 4x4 matrix of the kit, stored column by column: element [c][r] is column c,
// row r, and the flat elements 12, 13, 14 hold the translation. COLLADA text
// lists the same matrix row by row (FUStringConversion).
template <class T> struct FMMatrix44T {
    // A default matrix is the identity, so builders such as TranslationMatrix need to write only
    // the elements that differ.
    T m[4][4] = {{T(1), T(0), T(0), T(0)}, {T(0), T(1), T(0), T(0)}, {T(0), T(0), T(1), T(0)}, {T(0), T(0), T(0), T(1)}};

    static FMMatrix44T Identity() { return FMMatrix44T(); }
    // From 16 values in the kit's column-major order.
    static FMMatrix44T FromColumnMajor(const T* values)
    {
        FMMatrix44T result;
        // Index 13, for example, goes to column 3, row 1, which is the y translation.
        for (int i = 0; i < 16; ++i)
            result.m[i / 4][i % 4] = values[i];
        return result;
    }
    static FMMatrix44T TranslationMatrix(const FMVector3T<T>& t)
    {
        FMMatrix44T result;
        result.m[3][0] = t.x;
        result.m[3][1] = t.y;
        result.m[3][2] = t.z;
        return result;
    }

    const T* Values() const { return &m[0][0]; }
    // Exposes the 16 elements in column-major order for writing; the pointer is valid only as long
    // as the matrix is.
    T* Values() { return &m[0][0]; }
    // The first index picks a column, so matrix[3][1] is the y translation. The index is not
    // checked and must be 0 to 3.
    T* operator[](int column) { return m[column]; }
    const T* operator[](int column) const { return m[column]; }
    FMVector3T<T> GetTranslation() const { return {m[3][0], m[3][1], m[3][2]}; }

    // The product applies o first and this matrix second. A translation by (1, 0, 0) times a scale
    // by 2 takes the point (1, 0, 0) to (3, 0, 0); the other order takes it to (4, 0, 0).
    FMMatrix44T operator*(const FMMatrix44T& o) const
    {
        // Sums go into a separate matrix, so a matrix can be multiplied by itself or assigned its
        // own product.
        FMMatrix44T result;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                T sum = T(0);
                for (int k = 0; k < 4; ++k)
                    sum += m[k][r] * o.m[c][k];
                result.m[c][r] = sum;
            }
        return result;
    }
    FMVector3T<T> TransformCoordinate(const FMVector3T<T>& p) const
    {
        // The point's w counts as 1, so the translation is added. The bottom row is not read and
        // there is no division by w, so a projection's perspective is not applied.
        return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
                m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
    }
    // The inverse by cofactors; the identity for a singular matrix.
    FMMatrix44T Inverted() const
    {
        // Both a and inv use flat column-major indices. Each inv entry is a signed 3x3 determinant
        // of a, already placed at its transposed position, so only the division by the determinant
        // remains.
        const T* a = Values();
        T inv[16];
        inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] -
                 a[13] * a[7] * a[10];
        inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] +
                 a[12] * a[7] * a[10];
        inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] -
                 a[12] * a[7] * a[9];
        inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] +
                  a[12] * a[6] * a[9];
        inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] +
                 a[13] * a[3] * a[10];
        inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] -
                 a[12] * a[3] * a[10];
        inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] +
                 a[12] * a[3] * a[9];
        inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] -
                  a[12] * a[2] * a[9];
        inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
                 a[13] * a[3] * a[6];
        inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] +
                 a[12] * a[3] * a[6];
        inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] -
                  a[12] * a[3] * a[5];
        inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] +
                  a[12] * a[2] * a[5];
        inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
                 a[9] * a[3] * a[6];
        inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
                 a[8] * a[3] * a[6];
        inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
                  a[8] * a[3] * a[5];
        inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
                  a[8] * a[2] * a[5];
        // Multiplies the first row of inv by the first column of a, reusing the cofactors. It has
        // to run before inv is divided.
        const T det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
        // Only an exact zero counts as singular; a tiny determinant is still divided by and can
        // give very large values. A caller cannot tell this result from the inverse of an identity
        // matrix.
        if (det == T(0))
            return FMMatrix44T();
        for (T& v : inv)
            v /= det;
        // For a translation by (5, 0, 0) the determinant is 1 and inv[12] is -5, which moves
        // points back.
        return FromColumnMajor(inv);
    }
    // Columns x, y, z as the basis vectors and t as the translation.
    static FMMatrix44T FromAxes(const FMVector3T<T>& x, const FMVector3T<T>& y, const FMVector3T<T>& z, const FMVector3T<T>& t)
    {
        // Each group of four is one column. The axes are used as given, so their lengths become
        // scale and nothing makes them perpendicular.
        const T values[16] = {x.x, x.y, x.z, T(0), y.x, y.y, y.z, T(0), z.x, z.y, z.z, T(0), t.x, t.y, t.z, T(1)};
        return FromColumnMajor(values);
    }

    bool operator==(const FMMatrix44T& o) const
    {
        // Compares exactly, without a tolerance, so rounding differences make matrices unequal,
        // and one holding a NaN is not even equal to itself.
        for (int i = 0; i < 16; ++i)
            if (Values()[i] != o.Values()[i])
                return false;
        return true;
    }
    bool operator!=(const FMMatrix44T& o) const { return !(*this == o); }
};

using FMMatrix44 = FMMatrix44T<float>;
