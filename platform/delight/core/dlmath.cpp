/*
 * Builds the transforms that need more than a line of arithmetic, and inverts matrices. The
 * builders return matrices for row vectors, so translation sits in the last row, and they chain
 * with operator* in the order they apply.
 */
#include "dlmath.h"

DlMatrix DlMatrix::inverse() const
{
    // Gauss-Jordan elimination with partial pivoting; singular matrices give identity.
    double a[4][8];
    // The left half starts as this matrix and the right half as identity; the row steps that turn
    // the left into identity leave the inverse on the right.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            a[i][j] = j < 4 ? m[i][j] : (j - 4 == i ? 1.0 : 0.0);
    for (int c = 0; c < 4; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-30)
            return DlMatrix();
        for (int j = 0; j < 8; ++j)
            std::swap(a[c][j], a[pivot][j]);
        const double inv = 1.0 / a[c][c];
        for (int j = 0; j < 8; ++j)
            a[c][j] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == c)
                continue;
            // Copied first, because the loop overwrites a[r][c] with zero on the way.
            const double f = a[r][c];
            for (int j = 0; j < 8; ++j)
                a[r][j] -= f * a[c][j];
        }
    }
    DlMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = float(a[i][j + 4]);
    return r;
}

DlMatrix DlMatrix::translate(float x, float y, float z)
{
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1}}};
}

DlMatrix DlMatrix::scale(float x, float y, float z)
{
    return {{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, z, 0}, {0, 0, 0, 1}}};
}

// The axis need not have unit length. A turn of 90 degrees about z makes the first row (0, 1, 0),
// so x goes to y.
DlMatrix DlMatrix::rotate(float degrees, float x, float y, float z)
{
    const DlVec3 a = dlNormalize(DlVec3(x, y, z));
    const float rad = degrees * float(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad), t = 1 - c;
    DlMatrix r;
    // Row-vector convention: rows are the images of the axes.
    r.m[0][0] = t * a.x * a.x + c;
    r.m[0][1] = t * a.x * a.y + s * a.z;
    r.m[0][2] = t * a.x * a.z - s * a.y;
    r.m[1][0] = t * a.x * a.y - s * a.z;
    r.m[1][1] = t * a.y * a.y + c;
    r.m[1][2] = t * a.y * a.z + s * a.x;
    r.m[2][0] = t * a.x * a.z + s * a.y;
    r.m[2][1] = t * a.y * a.z - s * a.x;
    r.m[2][2] = t * a.z * a.z + c;
    return r;
}

// With 45 degrees, a along y and b along x, m[1][0] becomes 1 and the point (0, 2, 0) moves to (2,
// 2, 0).
DlMatrix DlMatrix::skew(float degrees, const DlVec3& a, const DlVec3& b)
{
    // Shear along b proportional to the component along a, by the given angle.
    const DlVec3 an = dlNormalize(a);
    const DlVec3 bn = dlNormalize(b);
    const float tn = std::tan(degrees * float(M_PI) / 180.0f);
    DlMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] += tn * an[i] * bn[j];
    return r;
}

// Copies z into w, so point() divides by depth: at 90 degrees (2, 4, 2) becomes (1, 2, 1). The
// last row is zero, so inverse() of this matrix gives identity.
DlMatrix DlMatrix::perspective(float fovDegrees)
{
    const float f = 1.0f / std::tan(fovDegrees * float(M_PI) / 360.0f);
    return {{{f, 0, 0, 0}, {0, f, 0, 0}, {0, 0, 1, 1}, {0, 0, 0, 0}}};
}
