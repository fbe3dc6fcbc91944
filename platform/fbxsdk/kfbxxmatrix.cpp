/*
 * Builds and combines affine transforms for row vectors. Rotations are products of single-axis
 * matrices, and fromTRS joins them with scaling and translation through operator*, whose operands
 * read right to left: the right one acts first. The last column stays 0, 0, 0, 1 in the matrices
 * built here, which inverse relies on.
 */
#include "kfbxxmatrix.h"

#include <cmath>

namespace {

// The matrix turning points about one axis (0 X, 1 Y, 2 Z) in the row-vector convention.
KFbxXMatrix axisRotation(int axis, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // The two axes that turn into each other, in cyclic order. For Z (2) a is 0 and b is 1, so 90
    // degrees takes (1, 0, 0) to (0, 1, 0), up to rounding.
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    KFbxXMatrix r;
    r.set(a, a, c);
    r.set(a, b, s);
    r.set(b, a, -s);
    r.set(b, b, c);
    return r;
}

// The axes of each rotation order, in the order in which they turn.
constexpr int ORDER_AXES[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};

} // namespace

KFbxXMatrix::KFbxXMatrix()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = r == c ? 1.0 : 0.0;
}

KFbxXMatrix KFbxXMatrix::rotation(const KFbxVector4& degrees, int rotationOrder)
{
    // An order outside 0 to 5 falls back to XYZ. Order 4 turns Z, then X, then Y.
    const int* axes = ORDER_AXES[rotationOrder >= 0 && rotationOrder < 6 ? rotationOrder : 0];
    KFbxXMatrix result;
    // Each new turn is multiplied on the left so that it acts after the earlier ones. The angle is
    // picked by axis, not by its place in the order.
    for (int i = 0; i < 3; ++i)
        result = axisRotation(axes[i], degrees[axes[i]]) * result;
    return result;
}

KFbxXMatrix KFbxXMatrix::translation(const KFbxVector4& offset)
{
    KFbxXMatrix result;
    for (int c = 0; c < 3; ++c)
        result.m[3][c] = offset[c];
    return result;
}

KFbxXMatrix KFbxXMatrix::fromTRS(const KFbxVector4& t, const KFbxVector4& r, const KFbxVector4& s, int rotationOrder)
{
    KFbxXMatrix scaling;
    for (int c = 0; c < 3; ++c)
        scaling.m[c][c] = s[c];
    // Scaling acts first and translation last. With scale 2, 90 degrees about Z and offset (5, 0,
    // 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then (5, 2, 0).
    return translation(t) * rotation(r, rotationOrder) * scaling;
}

KFbxXMatrix KFbxXMatrix::operator*(const KFbxXMatrix& other) const
{
    // Row vectors: applying `other` first means p × other × this.
    KFbxXMatrix result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += other.m[r][k] * m[k][c];
            result.m[r][c] = sum;
        }
    return result;
}

KFbxXMatrix KFbxXMatrix::inverse() const
{
    // The 3×3 part by cofactors, then the translation.
    const auto& a = m;
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // Guards the divisions below; a scale of 0 on one axis already makes the determinant 0.
    if (std::fabs(det) < 1e-300)
        return KFbxXMatrix();
    KFbxXMatrix inv;
    inv.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    inv.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    inv.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    inv.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det;
    inv.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    inv.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    inv.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    inv.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    inv.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    // Undoing p × A + t gives the offset -t × inverse(A), so the 3×3 part must be complete first.
    // Scale 2 with offset 4 on X inverts to scale 0.5 with offset -2.
    for (int c = 0; c < 3; ++c)
        inv.m[3][c] = -(a[3][0] * inv.m[0][c] + a[3][1] * inv.m[1][c] + a[3][2] * inv.m[2][c]);
    return inv;
}

KFbxVector4 KFbxXMatrix::getT() const
{
    return KFbxVector4(m[3][0], m[3][1], m[3][2], 1.0);
}

bool KFbxXMatrix::operator==(const KFbxXMatrix& other) const
{
    // Exact, with no tolerance: a rotation by 360 degrees can differ from the identity through
    // rounding.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != other.m[r][c])
                return false;
    return true;
}
