/*
 * Does the arithmetic that turns bone motions into dual quaternions, blends them and turns the
 * result back into a matrix. A motion is held as a real part r, the rotation, and a dual part 0.5
 * * t * r, where t is the translation as a quaternion with w = 0. blend adds the weighted motions
 * and normalises the sum, which is what toMatrix needs, as it accepts unit values only.
 */
#include "oxdualquat.h"

#include "oxquat.h"
#include "oxverify.h"

#include <cmath>

namespace {

constexpr double kUnitTolerance = 0.00001;

OxDualQuat::Quat scaled(const OxDualQuat::Quat& q, double s)
{
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}

} // namespace

OxDualQuat::Quat OxDualQuat::Quat::operator*(const Quat& b) const
{
    return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y - x * b.z + y * b.w + z * b.x, w * b.z + x * b.y - y * b.x + z * b.w,
            w * b.w - x * b.x - y * b.y - z * b.z};
}

OxDualQuat::OxDualQuat(const OxQuat& rotation, const OxVec3& translation)
{
    setRotationTranslation(rotation, translation);
}

OxDualQuat::OxDualQuat(const OxMatrix3& m)
{
    OxQuat rotation;
    rotation.setValue(m);
    setRotationTranslation(rotation, m.getTrans());
}

void OxDualQuat::setRotationTranslation(const OxQuat& rotation, const OxVec3& translation)
{
    m_real = {rotation.x, rotation.y, rotation.z, rotation.w};
    const double length = std::sqrt(m_real.lengthSquared());
    // A rotation of zero length becomes the identity, and the translation is still kept.
    m_real = length > 0.0 ? scaled(m_real, 1.0 / length) : Quat();
    // Uses the real part just normalised, so the order matters. With no rotation and translation
    // (2, 0, 0) the dual part is (1, 0, 0, 0).
    m_dual = Quat{0.5 * translation.x, 0.5 * translation.y, 0.5 * translation.z, 0.0} * m_real;
}

OxDualQuat& OxDualQuat::normalize()
{
    const double lengthSquared = m_real.lengthSquared();
    if (!OX_VERIFY(lengthSquared > 0.0))
        return *this = OxDualQuat();
    const double inverseLength = 1.0 / std::sqrt(lengthSquared);
    m_real = scaled(m_real, inverseLength);
    m_dual = scaled(m_dual, inverseLength);
    // Removes the share of the dual part that lies along the real part. Real (0, 0, 0, 2) and dual
    // (2, 0, 0, 4) scale to (0, 0, 0, 1) and (1, 0, 0, 2); e is 2, which leaves (1, 0, 0, 0).
    const double e = m_real.dot(m_dual) / m_real.lengthSquared();
    const Quat along = scaled(m_real, e);
    m_dual = {m_dual.x - along.x, m_dual.y - along.y, m_dual.z - along.z, m_dual.w - along.w};
    return *this;
}

bool OxDualQuat::isUnit() const
{
    return std::abs(m_real.lengthSquared() - 1.0) < kUnitTolerance && std::abs(m_real.dot(m_dual)) < kUnitTolerance;
}

OxVec3 OxDualQuat::getTranslation() const
{
    const Quat t = m_dual * m_real.conjugate();
    // Scaling both parts by s scales the product by s squared, so the division gives a sum not yet
    // normalised its true translation.
    const double factor = isUnit() ? 2.0 : 2.0 / m_real.lengthSquared();
    return OxVec3(float(factor * t.x), float(factor * t.y), float(factor * t.z));
}

OxMatrix3 OxDualQuat::toMatrix() const
{
    if (!OX_VERIFY(isUnit()))
        return OxMatrix3();
    OxMatrix3 m(OxQuat(float(m_real.x), float(m_real.y), float(m_real.z), float(m_real.w)));
    m.setTrans(getTranslation());
    return m;
}

OxDualQuat OxDualQuat::operator*(double scale) const
{
    return {scaled(m_real, scale), scaled(m_dual, scale)};
}

OxDualQuat OxDualQuat::operator+(const OxDualQuat& o) const
{
    return {{m_real.x + o.m_real.x, m_real.y + o.m_real.y, m_real.z + o.m_real.z, m_real.w + o.m_real.w},
            {m_dual.x + o.m_dual.x, m_dual.y + o.m_dual.y, m_dual.z + o.m_dual.z, m_dual.w + o.m_dual.w}};
}

OxDualQuat OxDualQuat::weightedSum(const QVector<double>& weights, const QVector<OxDualQuat>& quats)
{
    // A default Quat has w = 1, so the zero is spelled out; otherwise an identity rotation would
    // be added to the sum.
    const Quat zero{0.0, 0.0, 0.0, 0.0};
    OxDualQuat sum(zero, zero);
    if (!OX_VERIFY(weights.count() > 0 && weights.count() == quats.count()))
        return sum;
    int pivot = 0;
    for (int i = 1; i < weights.count(); ++i)
        if (weights[i] > weights[pivot])
            pivot = i;
    const Quat& pivotReal = quats[pivot].m_real;
    // q and -q are the same rotation, yet with weights 0.5 and 0.5 they would cancel to zero.
    // Negating the weight flips both parts together, so the term keeps its motion.
    for (int i = 0; i < weights.count(); ++i)
        sum = sum + quats[i] * (quats[i].m_real.dot(pivotReal) < 0.0 ? -weights[i] : weights[i]);
    return sum;
}

OxDualQuat OxDualQuat::blend(const QVector<double>& weights, const QVector<OxDualQuat>& quats)
{
    return weightedSum(weights, quats).normalize();
}
