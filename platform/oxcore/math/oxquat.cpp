/*
 * Converts rotations between quaternions and axis-angle, Euler angles and matrices, and composes,
 * applies and interpolates them. The matrix-reading formulas are the usual ones for column
 * vectors, while the matrices hold row-vector transforms, so elements are read through a
 * transposing helper. Conversion to axis-angle and to OxMatrix3 works on a normalized copy; the
 * product and multVec use the components as they stand, so they expect unit length from the
 * caller.
 */
#include "oxquat.h"

#include "oxmatrix3.h"
#include "oxmatrix4.h"

#include <algorithm>
#include <cmath>

namespace {

// Element (row, column) of the rotation for column vectors, i.e. the transpose of ours.
float oxQuatColumnElement(const OxMatrix3& m, int row, int column)
{
    return m(column, row);
}

// Row 3 and the fourth column of `m` are not copied, so a translation there has no influence on
// the quaternion.
OxMatrix3 oxQuatRotationPart(const OxMatrix4& m)
{
    OxMatrix3 result(true);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result(r, c) = m(r, c);
    return result;
}

// The Hamilton product then ⊗ first: rotating by `first`, then by `then`.
// File-local, so that setValue's calls are inlined.
OxQuat oxQuatProduct(const OxQuat& first, const OxQuat& then)
{
    // The left factor of a Hamilton product acts last, so `then` takes the left place; swapping
    // the two would reverse the order of every composed rotation.
    const OxQuat& a = then;
    const OxQuat& b = first;
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

} // namespace

void OxQuat::setValue(float xValue, float yValue, float zValue, float wValue, bool normalizeAfter)
{
    *this = OxQuat(xValue, yValue, zValue, wValue);
    if (normalizeAfter)
        normalize();
}

void OxQuat::setValue(const OxVec3& axis, float radians)
{
    // Dividing the sine by the length normalizes the axis in the same step, so axis (0, 0, 5) and
    // axis (0, 0, 1) give the same unit quaternion.
    const float len = axis.length();
    if (len == 0.0f) {
        makeIdentity();
        return;
    }
    const OxVec3 v = axis * (std::sin(radians * 0.5f) / len);
    *this = OxQuat(v.x, v.y, v.z, std::cos(radians * 0.5f));
}

void OxQuat::setValue(OxRotationOrder order, const OxVec3& radians)
{
    // A turn by nothing leaves the product as it is, and the first turn is
    // the product so far: both are exact, and posing spends much time here.
    makeIdentity();
    bool first = true;
    for (int step = 0; step < 3; ++step) {
        const int axis = order.getAxis(step);
        if (radians[axis] == 0.0f)
            continue;
        const float half = radians[axis] * 0.5f;
        const float cosine = std::cos(half);
        OxVec3 sine;
        // Only the turning axis gets a sine, the other two components stay 0, so each `turn` has
        // unit length without a normalize call.
        sine[axis] = std::sin(half);
        const OxQuat turn(sine.x, sine.y, sine.z, cosine);
        *this = first ? turn : oxQuatProduct(*this, turn);
        first = false;
    }
}

// Picks the branch whose divisor `s` is well away from zero. `s` is four times the largest usable
// component: the identity has trace 3, so s = 4 and w = 1. A half turn about X has the diagonal 1,
// -1, -1 and trace -1; dividing by w = 0 would fail there, so the second branch finds s = 4 and x
// = 1.
void OxQuat::setValue(const OxMatrix3& rotation)
{
    auto m = [&rotation](int r, int c) { return oxQuatColumnElement(rotation, r, c); };
    const float trace = m(0, 0) + m(1, 1) + m(2, 2);
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        *this = OxQuat((m(2, 1) - m(1, 2)) / s, (m(0, 2) - m(2, 0)) / s, (m(1, 0) - m(0, 1)) / s, 0.25f * s);
    } else if (m(0, 0) > m(1, 1) && m(0, 0) > m(2, 2)) {
        const float s = std::sqrt(1.0f + m(0, 0) - m(1, 1) - m(2, 2)) * 2.0f;
        *this = OxQuat(0.25f * s, (m(0, 1) + m(1, 0)) / s, (m(0, 2) + m(2, 0)) / s, (m(2, 1) - m(1, 2)) / s);
    } else if (m(1, 1) > m(2, 2)) {
        const float s = std::sqrt(1.0f + m(1, 1) - m(0, 0) - m(2, 2)) * 2.0f;
        *this = OxQuat((m(0, 1) + m(1, 0)) / s, 0.25f * s, (m(1, 2) + m(2, 1)) / s, (m(0, 2) - m(2, 0)) / s);
    } else {
        const float s = std::sqrt(1.0f + m(2, 2) - m(0, 0) - m(1, 1)) * 2.0f;
        *this = OxQuat((m(0, 2) + m(2, 0)) / s, (m(1, 2) + m(2, 1)) / s, 0.25f * s, (m(1, 0) - m(0, 1)) / s);
    }
    // Takes out round-off and small departures of the matrix from orthonormal.
    normalize();
}

void OxQuat::setValue(const OxMatrix4& rotation)
{
    setValue(oxQuatRotationPart(rotation));
}

void OxQuat::getValue(OxVec3& axis, float& radians) const
{
    OxQuat q = *this;
    q.normalize();
    // Rounding can leave w slightly outside [-1, 1], where acos gives NaN. A negative w gives an
    // angle above pi, which is why the range reaches 2*pi.
    radians = 2.0f * std::acos(std::clamp(q.w, -1.0f, 1.0f));
    // This is the sine of the half angle, the length of (x, y, z). Near 0 the axis has no usable
    // direction, so the fixed Z axis stands in.
    const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
    axis = s > 1e-7f ? OxVec3(q.x, q.y, q.z) / s : OxVec3(0.0f, 0.0f, 1.0f);
}

void OxQuat::getValue(OxRotationOrder order, OxVec3& radians) const
{
    // With axes i, j, k in the order applied, the column-vector matrix is Rk * Rj * Ri;
    // `sign` folds the six orders into one formula by the parity of (i, j, k).
    const OxMatrix3 rotation(*this);
    auto m = [&rotation](int r, int c) { return oxQuatColumnElement(rotation, r, c); };
    const int i = order.getAxis(0), j = order.getAxis(1), k = order.getAxis(2);
    const float sign = order.isCyclic() ? 1.0f : -1.0f;
    // For XYZ (i, j, k = 0, 1, 2, sign 1) this is -m(2, 0), the sine of the Y angle. The clamp
    // keeps round-off from making asin return NaN.
    const float sinMiddle = std::clamp(-sign * m(k, i), -1.0f, 1.0f);
    radians[j] = std::asin(sinMiddle);
    // Beyond this limit the middle angle is within about 0.001 radians of a quarter turn. Its
    // cosine scales both arguments of each atan2 in the first branch, so they would be mostly
    // noise; the first and last turns then share one axis, and the first takes the whole angle.
    if (std::fabs(sinMiddle) < 0.9999995f) {
        radians[i] = std::atan2(sign * m(k, j), m(k, k));
        radians[k] = std::atan2(sign * m(j, i), m(i, i));
    } else {
        radians[i] = std::atan2(-sign * m(j, k), m(j, j));
        radians[k] = 0.0f;
    }
}

void OxQuat::getValue(OxMatrix3& matrix) const
{
    // With a unit copy the rows come out orthonormal even when this quaternion has drifted in
    // length.
    OxQuat q = *this;
    q.normalize();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // Rows are the images of the X, Y and Z axes (row vectors).
    matrix.setRow(0, {1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)});
    matrix.setRow(1, {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)});
    matrix.setRow(2, {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)});
}

void OxQuat::getValue(OxMatrix4& matrix) const
{
    const OxMatrix3 rotation(*this);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            matrix(r, c) = rotation(r, c);
}

void OxQuat::getValue(float* fourValues) const
{
    fourValues[0] = x;
    fourValues[1] = y;
    fourValues[2] = z;
    fourValues[3] = w;
}

float OxQuat::normalize()
{
    const float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len == 0.0f) {
        makeIdentity();
        return 0.0f;
    }
    x /= len;
    y /= len;
    z /= len;
    w /= len;
    return len;
}

// For a unit quaternion this equals the conjugate. The division also covers other lengths: (0, 0,
// 0, 2) gives w = 0.5, and their product is the identity.
OxQuat OxQuat::inverse() const
{
    const float lengthSquared = x * x + y * y + z * z + w * w;
    if (lengthSquared == 0.0f)
        return OxQuat();
    return {-x / lengthSquared, -y / lengthSquared, -z / lengthSquared, w / lengthSquared};
}

OxQuat OxQuat::operator*(const OxQuat& then) const
{
    return oxQuatProduct(*this, then);
}

bool OxQuat::equals(const OxQuat& q, float tolerance) const
{
    return std::fabs(x - q.x) <= tolerance && std::fabs(y - q.y) <= tolerance && std::fabs(z - q.z) <= tolerance &&
           std::fabs(w - q.w) <= tolerance;
}

OxVec3 OxQuat::multVec(const OxVec3& v) const
{
    // v' = v + 2w (u x v) + 2 u x (u x v), u = (x, y, z): q v q* without building a matrix.
    const OxVec3 u(x, y, z);
    // A quarter turn about Z has u = (0, 0, 0.707) and w = 0.707. For v = (1, 0, 0), t is (0,
    // 1.414, 0), t * w adds (0, 1, 0) and u x t adds (-1, 0, 0), giving (0, 1, 0).
    const OxVec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
}

OxQuat OxQuat::carrying(const OxVec3& from, const OxVec3& onto)
{
    const OxVec3 a = from.normalized();
    const OxVec3 b = onto.normalized();
    if (a.lengthSquared() == 0.0f || b.lengthSquared() == 0.0f)
        return OxQuat();
    const float cosine = std::clamp(a.dot(b), -1.0f, 1.0f);
    OxVec3 axis = a.cross(b);
    // The squared length is the squared sine of the angle, so this catches parallel and opposite
    // directions alike; the sign of the cosine tells them apart.
    if (axis.lengthSquared() < 1e-12f) {
        if (cosine > 0.0f)
            return OxQuat();
        // Any axis perpendicular to `from` turns it around.
        axis = a.cross(std::fabs(a.x) < 0.9f ? OxVec3(1, 0, 0) : OxVec3(0, 1, 0));
    }
    // The axis need not be normalized here, because the axis-angle constructor divides by its
    // length.
    return OxQuat(axis, std::acos(cosine));
}

OxQuat OxQuat::slerp(const OxQuat& from, const OxQuat& to, float t)
{
    float cosAngle = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    OxQuat end = to;
    // q and -q are the same rotation; negating the end when the dot product is negative picks the
    // shorter of the two arcs.
    if (cosAngle < 0.0f) {
        cosAngle = -cosAngle;
        end = OxQuat(-to.x, -to.y, -to.z, -to.w);
    }
    float wFrom = 1.0f - t, wTo = t;
    // Close to 1 the sine of the angle nears 0 and the division loses precision, so the linear
    // weights stay in use and the final normalize restores unit length.
    if (cosAngle < 0.9995f) {
        const float angle = std::acos(cosAngle);
        const float sinAngle = std::sin(angle);
        wFrom = std::sin((1.0f - t) * angle) / sinAngle;
        wTo = std::sin(t * angle) / sinAngle;
    }
    OxQuat result(wFrom * from.x + wTo * end.x, wFrom * from.y + wTo * end.y, wFrom * from.z + wTo * end.z,
                  wFrom * from.w + wTo * end.w);
    result.normalize();
    return result;
}
