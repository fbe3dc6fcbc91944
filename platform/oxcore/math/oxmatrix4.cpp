/*
 * Works with full 4x4 transforms for row vectors, with the translation in row 3 and the projective
 * terms in column 3. Products are formed in a separate result, so a matrix may be multiplied by
 * itself. transformPoint uses all four columns, while transformVector reads only the 3x3 part. A
 * singular matrix is handled in two ways: inverse reports it and returns the identity, decompose
 * just returns false.
 */
#include "oxmatrix4.h"

#include "oxmatrix3.h"
#include "oxquat.h"
#include "oxverify.h"

#include <algorithm>
#include <cmath>
#include <utility>

OxMatrix4::OxMatrix4(bool identity)
{
    std::fill(std::begin(m_values), std::end(m_values), 0.0f);
    if (identity)
        makeIdentity();
}

// Starting from the identity leaves column 3 at (0, 0, 0, 1), which the affine matrix only
// implies.
OxMatrix4::OxMatrix4(const OxMatrix3& affine) : OxMatrix4(true)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            (*this)(r, c) = affine(r, c);
}

void OxMatrix4::value(float sixteenValues[16]) const
{
    std::copy(std::begin(m_values), std::end(m_values), sixteenValues);
}

void OxMatrix4::setValue(const float* sixteenValues)
{
    std::copy(sixteenValues, sixteenValues + 16, m_values);
}

void OxMatrix4::setTrans(const OxVec3& translation)
{
    for (int c = 0; c < 3; ++c)
        (*this)(3, c) = translation[c];
}

void OxMatrix4::makeIdentity()
{
    std::fill(std::begin(m_values), std::end(m_values), 0.0f);
    for (int i = 0; i < 4; ++i)
        (*this)(i, i) = 1.0f;
}

OxMatrix4 OxMatrix4::operator*(const OxMatrix4& other) const
{
    OxMatrix4 result(false);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                result(r, c) += (*this)(r, k) * other(k, c);
    return result;
}

OxMatrix4 OxMatrix4::transpose() const
{
    OxMatrix4 result(false);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            result(c, r) = (*this)(r, c);
    return result;
}

OxMatrix4 OxMatrix4::inverse() const
{
    // Gauss-Jordan elimination with partial pivoting, in double for accuracy.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            a[r][c] = (*this)(r, c);
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col) {
        // Takes the largest remaining entry of the column as pivot. A matrix that swaps x and y
        // has a zero on the diagonal, which would otherwise be divided by although the matrix can
        // be inverted.
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (!OX_VERIFY(std::fabs(a[pivot][col]) > 1e-30))
            return OxMatrix4(true);
        std::swap(a[col], a[pivot]);
        const double scale = 1.0 / a[col][col];
        for (double& v : a[col])
            v *= scale;
        for (int r = 0; r < 4; ++r) {
            if (r == col)
                continue;
            // Copied first, because the loop overwrites a[r][col] itself when c reaches col.
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= factor * a[col][c];
        }
    }
    OxMatrix4 result(false);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            result(r, c) = float(a[r][c + 4]);
    return result;
}

void OxMatrix4::scale(float factor)
{
    *this *= scaling(OxVec3(factor, factor, factor));
}

OxVec3 OxMatrix4::transformPoint(const OxVec3& p) const
{
    OxVec3 result = transformVector(p) + getTrans();
    const float w = p.x * (*this)(0, 3) + p.y * (*this)(1, 3) + p.z * (*this)(2, 3) + (*this)(3, 3);
    // An affine matrix gives w = 1 and needs no division. With column 3 at (0, 0, 1, 0) a point at
    // z = 2 has w = 2 and its result is halved; for w = 0 there is no finite point and the result
    // stays undivided.
    if (w != 0.0f && w != 1.0f)
        result /= w;
    return result;
}

OxVec3 OxMatrix4::transformVector(const OxVec3& v) const
{
    OxVec3 result;
    for (int c = 0; c < 3; ++c)
        result[c] = v.x * (*this)(0, c) + v.y * (*this)(1, c) + v.z * (*this)(2, c);
    return result;
}

bool OxMatrix4::decompose(OxVec3& translation, OxQuat& rotation, OxVec3& scaleFactors) const
{
    OxMatrix3 linear(true);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            linear(r, c) = (*this)(r, c);
    const float det = linear.determinant();
    // Tested before any output is written, so on false the caller's values are unchanged. Passing
    // also means that no row has zero length to divide by.
    if (std::fabs(det) <= 1e-30f)
        return false;
    for (int r = 0; r < 3; ++r) {
        const OxVec3 row = linear.getRow(r);
        // A rotation cannot mirror, so a negative determinant goes into the x factor, whichever
        // axis was mirrored: scaling by (2, -3, 4) comes back as (-2, 3, 4) with a half turn about
        // z.
        scaleFactors[r] = (r == 0 && det < 0.0f) ? -row.length() : row.length();
        linear.setRow(r, row / scaleFactors[r]);
    }
    rotation.setValue(linear);
    translation = getTrans();
    return true;
}

bool OxMatrix4::equals(const OxMatrix4& other, float tolerance) const
{
    return std::equal(std::begin(m_values), std::end(m_values), std::begin(other.m_values),
                      [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; });
}

OxMatrix4 OxMatrix4::translation(const OxVec3& offset)
{
    OxMatrix4 m;
    m.setTrans(offset);
    return m;
}

OxMatrix4 OxMatrix4::rotation(const OxQuat& rotation)
{
    return OxMatrix4(OxMatrix3(rotation));
}

OxMatrix4 OxMatrix4::scaling(const OxVec3& factors)
{
    OxMatrix4 m;
    for (int i = 0; i < 3; ++i)
        m(i, i) = factors[i];
    return m;
}
