#pragma once

#include "oxcore_export.h"
#include "oxvec3.h"

class OxMatrix3;
class OxQuat;

// 4x4 transform for row vectors, as the renderer uses them: a point transforms as p * M,
// A * B applies A first, and the translation is in row 3 (elements 12-14). Stored row by
// row, which is also the order of value().
class OXCORE_EXPORT OxMatrix4 {
public:
    // Identity when `identity`, else all zero.
    explicit OxMatrix4(bool identity = true);
    // Widens an affine OxMatrix3 (fourth column 0, 0, 0, 1).
    explicit OxMatrix4(const OxMatrix3& affine);

    float& operator()(int row, int column) { return m_values[row * 4 + column]; }
    float operator()(int row, int column) const { return m_values[row * 4 + column]; }
    float* operator[](int row) { return m_values + row * 4; }
    const float* operator[](int row) const { return m_values + row * 4; }
    const float* getValue() const { return m_values; }
    void value(float sixteenValues[16]) const;
    void setValue(const float* sixteenValues);
    OxVec3 getTrans() const { return {m_values[12], m_values[13], m_values[14]}; }
    void setTrans(const OxVec3& translation);

    void makeIdentity();
    OxMatrix4 operator*(const OxMatrix4& other) const;
    OxMatrix4& operator*=(const OxMatrix4& other) { return *this = *this * other; }
    OxMatrix4 transpose() const;
    // A singular matrix is reported as a programming error and gives the identity.
    OxMatrix4 inverse() const;
    // Appends a uniform scale: the matrix becomes M * scaling(s, s, s), so its result,
    // translation included, is scaled (a change of units).
    void scale(float factor);

    // Transforms point `p` (w = 1) and divides by the resulting w when it is not 0.
    OxVec3 transformPoint(const OxVec3& p) const;
    // Transforms direction `v` (w = 0).
    OxVec3 transformVector(const OxVec3& v) const;

    // Splits an affine matrix into scale, then rotation, then translation (no shear).
    // A mirrored matrix gets a negative x scale. False when the 3x3 part is singular.
    bool decompose(OxVec3& translation, OxQuat& rotation, OxVec3& scaleFactors) const;
    bool equals(const OxMatrix4& other, float tolerance) const;

    static OxMatrix4 translation(const OxVec3& offset);
    static OxMatrix4 rotation(const OxQuat& rotation);
    static OxMatrix4 scaling(const OxVec3& factors);

private:
    float m_values[16];
};
