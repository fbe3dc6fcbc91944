#include "oxposerbendparam.h"

#include "oxinfile.h"
#include "oxoutfile.h"

#include <QtMath>

OxPoserBendParam::OxPoserBendParam(OxFloatProperty* driver, int axis) : OxPoserJointParam(driver, axis) {}

void OxPoserBendParam::setAngles(float a, float b, float c, float d, bool apply)
{
    m_angles[0] = a;
    m_angles[1] = b;
    m_angles[2] = c;
    m_angles[3] = d;
    m_applyAngles = apply;
    updateLimitCosines();
}

void OxPoserBendParam::updateLimitCosines()
{
    for (int i = 0; i < 4; ++i) {
        const float degrees = std::abs(m_angles[i]);
        m_limitCosines[i] = degrees >= 180.0f ? -2.0f : std::cos(qDegreesToRadians(degrees));
    }
}

namespace {
// The share of a ramp from `full` (index into the angles) to `none` degrees
// at the angle of `cosine` and `sine`: full up to `full`, none from `none`
// on (none at all past `full` when `none` is not beyond it), linear between.
// The limits' cosines decide outside the ramp, so that only inside it the
// angle itself is needed.
float oxBendRamp(const float* angles, const float* limitCosines, int full, int none, float cosine, float sine)
{
    if (cosine >= limitCosines[full])
        return 1.0f;
    const float fullDegrees = std::abs(angles[full]);
    const float noneDegrees = std::abs(angles[none]);
    if (noneDegrees <= fullDegrees || cosine <= limitCosines[none])
        return 0.0f;
    const float degrees = qRadiansToDegrees(std::atan2(sine, cosine));
    return qBound(0.0f, (noneDegrees - degrees) / (noneDegrees - fullDegrees), 1.0f);
}
} // namespace

OxPoserBendParam::Placement OxPoserBendParam::place(const ZoneFrame& frame, const OxVec3& p)
{
    Placement place;
    const OxVec3 v = p - frame.origin;
    const OxVec3 vAcross = v - frame.axis * frame.axis.dot(v);
    const float lengthSquared = vAcross.lengthSquared();
    if (frame.across.lengthSquared() == 0.0f || lengthSquared < 1e-12f)
        return place;
    const float along = frame.across.dot(vAcross);
    place.outward = vAcross - frame.across * along;
    place.distance = place.outward.length();
    if (place.distance > 0.0f)
        place.outward = place.outward / place.distance;
    const float length = std::sqrt(lengthSquared);
    place.cosine = qBound(-1.0f, along / length, 1.0f);
    place.sine = qMin(place.distance / length, 1.0f);
    place.positive = frame.axis.dot(frame.across.cross(vAcross)) >= 0.0f;
    place.valid = true;
    return place;
}

float OxPoserBendParam::placementWeight(const Placement& place) const
{
    if (!m_applyAngles || !place.valid)
        return 1.0f;
    return place.positive ? oxBendRamp(m_angles, m_limitCosines, 2, 3, place.cosine, place.sine)
                          : oxBendRamp(m_angles, m_limitCosines, 1, 0, place.cosine, place.sine);
}

OxVec3 OxPoserBendParam::bulgeOffset(const Placement& place, float share, float degrees) const
{
    if (!m_applyBulges || share <= 0.0f || share >= 1.0f || degrees == 0.0f || !place.valid)
        return OxVec3();
    const int side = place.positive ? 0 : 1;
    const float bulge = m_bulges[(degrees > 0.0f ? 0 : 2) + side] / kBulgeUnit;
    return place.outward * (bulge * place.distance * share * (1.0f - share) * std::abs(degrees) / 180.0f);
}

void OxPoserBendParam::save(OxOutFile* file)
{
    OxPoserJointParam::save(file);
    file->startSection(SectionBend);
    file->writeFloats(m_angles, 4);
    file->writeFloats(m_bulges, 4);
    file->writeBool(m_applyAngles);
    file->writeBool(m_applyBulges);
    file->endSection();
}

bool OxPoserBendParam::loadSection(OxInFile* file, short id)
{
    if (id != SectionBend)
        return OxPoserJointParam::loadSection(file, id);
    std::copy_n(file->readFloats(4).constData(), 4, m_angles);
    updateLimitCosines();
    std::copy_n(file->readFloats(4).constData(), 4, m_bulges);
    m_applyAngles = file->readBool();
    m_applyBulges = file->readBool();
    return true;
}
