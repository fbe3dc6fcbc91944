#pragma once

#include "oxcore_export.h"
#include "oxvec3.h"

class OxQuat;

// Affine transform for row vectors (a point transforms as p * M, so A * B applies A first).
// Twelve floats: the three rows of the 3x3 part (elements 0-8, row by row) followed by the
// translation row (elements 9-11); the fourth column is implied (0, 0, 0, 1).
class OXCORE_EXPORT OxMatrix3 {
public:
    // Identity when `identity`, else all zero.
    explicit OxMatrix3(bool identity = true);
    // The rotation matrix of `rotation`, without translation.
    explicit OxMatrix3(const OxQuat& rotation);

    // Row 0-3 (3 is the translation), column 0-2.
    float& operator()(int row, int column) { return m_values[row * 3 + column]; }
    float operator()(int row, int column) const { return m_values[row * 3 + column]; }
    const float* getValue() const { return m_values; }
    void setValue(const float* twelveValues);
    OxVec3 getRow(int row) const { return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2)}; }
    void setRow(int row, const OxVec3& v);
    OxVec3 getTrans() const { return getRow(3); }
    void setTrans(const OxVec3& translation) { setRow(3, translation); }

    void makeIdentity();
    OxMatrix3 operator*(const OxMatrix3& other) const;
    OxMatrix3& operator*=(const OxMatrix3& other) { return *this = *this * other; }
    // Transforms point `p` (translation included).
    OxVec3 operator*(const OxVec3& p) const;
    // Transforms direction `v` (translation ignored).
    OxVec3 transformVector(const OxVec3& v) const;

    float determinant() const;
    // A singular matrix is reported as a programming error and gives the identity.
    OxMatrix3 inverse() const;
    bool equals(const OxMatrix3& other, float tolerance) const;

    static OxMatrix3 xRotation(float radians);
    static OxMatrix3 yRotation(float radians);
    static OxMatrix3 zRotation(float radians);
    static OxMatrix3 translation(const OxVec3& offset);
    static OxMatrix3 scaling(const OxVec3& factors);

private:
    float m_values[12];
};
