/*
 * Builds, combines and inverts affine transforms whose first three rows are the images of the x, y
 * and z axes. Points go through operator*, which is transformVector plus the translation. The
 * matrix product and the inverse are built on transformVector as well, so the row-vector
 * convention rests on that one method.
 */
#include "oxmatrix3.h"

#include "oxquat.h"
#include "oxverify.h"

#include <algorithm>
#include <cmath>

OxMatrix3::OxMatrix3(bool identity)
{
    std::fill(std::begin(m_values), std::end(m_values), 0.0f);
    if (identity)
        makeIdentity();
}

OxMatrix3::OxMatrix3(const OxQuat& rotation) : OxMatrix3(true)
{
    rotation.getValue(*this);
}

void OxMatrix3::setValue(const float* twelveValues)
{
    std::copy(twelveValues, twelveValues + 12, m_values);
}

void OxMatrix3::setRow(int row, const OxVec3& v)
{
    for (int c = 0; c < 3; ++c)
        (*this)(row, c) = v[c];
}

void OxMatrix3::makeIdentity()
{
    std::fill(std::begin(m_values), std::end(m_values), 0.0f);
    (*this)(0, 0) = (*this)(1, 1) = (*this)(2, 2) = 1.0f;
}

OxMatrix3 OxMatrix3::operator*(const OxMatrix3& other) const
{
    OxMatrix3 result(false);
    for (int r = 0; r < 3; ++r)
        result.setRow(r, other.transformVector(getRow(r)));
    // This matrix's translation is a point that other still has to transform, so it takes other's
    // translation as well; the rows above are directions and must not.
    result.setTrans(other * getTrans());
    return result;
}

OxVec3 OxMatrix3::operator*(const OxVec3& p) const
{
    return transformVector(p) + getTrans();
}

OxVec3 OxMatrix3::transformVector(const OxVec3& v) const
{
    return getRow(0) * v.x + getRow(1) * v.y + getRow(2) * v.z;
}

float OxMatrix3::determinant() const
{
    return getRow(0).dot(getRow(1).cross(getRow(2)));
}

OxMatrix3 OxMatrix3::inverse() const
{
    const float det = determinant();
    if (!OX_VERIFY(std::fabs(det) > 1e-30f))
        return OxMatrix3(true);
    // Rows of the inverse 3x3 part are the cross products of the columns, over the determinant.
    const OxVec3 r0 = getRow(0), r1 = getRow(1), r2 = getRow(2);
    // These are the columns of the inverse: r0 dot c0 is det / det = 1, while r1 and r2 are
    // perpendicular to c0 and give 0.
    const OxVec3 c0 = r1.cross(r2) / det, c1 = r2.cross(r0) / det, c2 = r0.cross(r1) / det;
    OxMatrix3 result(false);
    for (int r = 0; r < 3; ++r)
        result.setRow(r, OxVec3(c0[r], c1[r], c2[r]));
    // Undoing the transform subtracts the translation first, so the inverse's own is the negated
    // one taken through the inverted 3x3 part, which must be filled in by now. A scale of 2 with
    // translation 6 gives 0.5 and -3.
    result.setTrans(-result.transformVector(getTrans()));
    return result;
}

bool OxMatrix3::equals(const OxMatrix3& other, float tolerance) const
{
    return std::equal(std::begin(m_values), std::end(m_values), std::begin(other.m_values),
                      [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; });
}

// Row 1 is where the y axis goes: at a quarter turn c is 0 and s is 1, so +y turns to +z.
OxMatrix3 OxMatrix3::xRotation(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    OxMatrix3 m;
    m.setRow(1, {0.0f, c, s});
    m.setRow(2, {0.0f, -s, c});
    return m;
}

OxMatrix3 OxMatrix3::yRotation(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    OxMatrix3 m;
    m.setRow(0, {c, 0.0f, -s});
    m.setRow(2, {s, 0.0f, c});
    return m;
}

OxMatrix3 OxMatrix3::zRotation(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    OxMatrix3 m;
    m.setRow(0, {c, s, 0.0f});
    m.setRow(1, {-s, c, 0.0f});
    return m;
}

OxMatrix3 OxMatrix3::translation(const OxVec3& offset)
{
    OxMatrix3 m;
    m.setTrans(offset);
    return m;
}

OxMatrix3 OxMatrix3::scaling(const OxVec3& factors)
{
    OxMatrix3 m;
    for (int i = 0; i < 3; ++i)
        m(i, i) = factors[i];
    return m;
}
