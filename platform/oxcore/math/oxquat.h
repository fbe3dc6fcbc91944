#pragma once

#include "oxcore_export.h"
#include "oxrotationorder.h"
#include "oxvec3.h"

class OxMatrix3;
class OxMatrix4;

// Unit quaternion for rotations, stored as (x, y, z, w); the identity is (0, 0, 0, 1).
// Matches the row-vector matrices: a * b rotates by a first, then by b, so
// OxMatrix3(a * b) == OxMatrix3(a) * OxMatrix3(b). Angles are in radians; rotations are
// right-handed (a positive angle about Z turns X towards Y).
class OXCORE_EXPORT OxQuat {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    OxQuat() = default;
    OxQuat(float xValue, float yValue, float zValue, float wValue) : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // Rotation by `radians` about `axis` (any length; a zero axis gives the identity).
    OxQuat(const OxVec3& axis, float radians) { setValue(axis, radians); }

    void makeIdentity() { *this = OxQuat(); }
    void setValue(float xValue, float yValue, float zValue, float wValue, bool normalizeAfter = false);
    void setValue(const OxVec3& axis, float radians);
    // Euler angles: `radians` holds the angles about X, Y and Z (in that component order),
    // applied in the sequence `order` names.
    void setValue(OxRotationOrder order, const OxVec3& radians);
    // Only the rotation part (3x3) of the matrices is read; it should be orthonormal.
    void setValue(const OxMatrix3& rotation);
    void setValue(const OxMatrix4& rotation);

    // Axis of unit length and angle in [0, 2*pi]; the identity gives axis (0, 0, 1), angle 0.
    void getValue(OxVec3& axis, float& radians) const;
    // Euler angles for `order` as setValue takes them; the middle rotation lies in
    // [-pi/2, pi/2], the others in [-pi, pi]. In gimbal lock the last angle is 0.
    void getValue(OxRotationOrder order, OxVec3& radians) const;
    // Sets the rotation part and leaves the translation of `matrix` as it was.
    void getValue(OxMatrix3& matrix) const;
    void getValue(OxMatrix4& matrix) const;
    // The four components in storage order x, y, z, w.
    void getValue(float* fourValues) const;

    // Scales to unit length and returns the previous length; a zero quaternion becomes the identity.
    float normalize();
    OxQuat conjugate() const { return {-x, -y, -z, w}; }
    // The reverse rotation (the conjugate over the squared length).
    OxQuat inverse() const;

    OxQuat operator*(const OxQuat& then) const;
    OxQuat& operator*=(const OxQuat& then) { return *this = *this * then; }
    bool operator==(const OxQuat& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
    bool operator!=(const OxQuat& q) const { return !(*this == q); }
    // Component-wise comparison; q and -q are the same rotation but not equal here.
    bool equals(const OxQuat& q, float tolerance) const;

    OxVec3 multVec(const OxVec3& v) const;
    void multVec(const OxVec3& src, OxVec3& dst) const { dst = multVec(src); }

    // The shortest rotation that carries the direction `from` onto `onto` (any
    // lengths); the identity when either is zero. Opposite directions turn by
    // pi about an axis perpendicular to `from`.
    static OxQuat carrying(const OxVec3& from, const OxVec3& onto);

    // Spherical interpolation along the shorter arc; t = 0 gives `from`, t = 1 gives `to`.
    static OxQuat slerp(const OxQuat& from, const OxQuat& to, float t);
};
