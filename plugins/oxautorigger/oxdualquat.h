#pragma once

#include "oxmatrix3.h"
#include "oxvec3.h"

#include <QVector>

class OxQuat;

// A rigid motion (rotation, then translation) as a unit dual quaternion, in
// doubles, so that the motions of several bones blend without the shear a
// blend of matrices gives. The core serves the conversions between rotation
// matrices and quaternions; the arithmetic is done here.
class OxDualQuat {
public:
    // A quaternion of doubles with the Hamilton product a * b = a·b.
    struct Quat {
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
        double w = 1.0;

        Quat operator*(const Quat& b) const;
        double dot(const Quat& b) const { return x * b.x + y * b.y + z * b.z + w * b.w; }
        double lengthSquared() const { return dot(*this); }
        Quat conjugate() const { return {-x, -y, -z, w}; }
    };

    // The identity.
    OxDualQuat() = default;
    OxDualQuat(const Quat& real, const Quat& dual) : m_real(real), m_dual(dual) {}
    OxDualQuat(const OxQuat& rotation, const OxVec3& translation);
    // The rigid part of an affine matrix.
    explicit OxDualQuat(const OxMatrix3& m);

    const Quat& real() const { return m_real; }
    const Quat& dual() const { return m_dual; }

    // Makes the real part unit and the dual part orthogonal to it; a zero
    // real part cannot be normalised and gives the identity.
    OxDualQuat& normalize();
    bool isUnit() const;
    OxVec3 getTranslation() const;
    // Requires isUnit(); any other value gives the identity matrix.
    OxMatrix3 toMatrix() const;

    OxDualQuat operator*(double scale) const;
    OxDualQuat operator+(const OxDualQuat& other) const;

    // The weighted sum, each term brought into the hemisphere of the real part
    // with the largest weight (the first of equal ones); weights are taken as
    // they are.
    static OxDualQuat weightedSum(const QVector<double>& weights, const QVector<OxDualQuat>& quats);
    // The weighted sum normalised; requires at least one weight and a sum
    // whose real part is not zero.
    static OxDualQuat blend(const QVector<double>& weights, const QVector<OxDualQuat>& quats);

private:
    void setRotationTranslation(const OxQuat& rotation, const OxVec3& translation);

    Quat m_real;
    Quat m_dual{0.0, 0.0, 0.0, 0.0};
};
