#include "oxposerbendparam.h"

#include "oxinfile.h"
#include "oxnode.h"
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
}

namespace {
float oxRampWeight(float angle, float full, float none)
{
    full = std::abs(full);
    none = std::abs(none);
    if (angle <= full)
        return 1.0f;
    if (angle >= none || none <= full)
        return 0.0f;
    return (none - angle) / (none - full);
}

// Where a vertex lies in the bend plane of a joint: its angle from the bone's
// direction, on which side, and the unit direction away from the bone.
struct OxBendPlacement {
    bool valid = false;
    float degrees = 0.0f;
    bool positive = true;
    OxVec3 outward;
    float distance = 0.0f;
};

OxBendPlacement oxPlace(const OxVec3& axis, const OxNode& bone, const OxVec3& p)
{
    OxBendPlacement place;
    OxVec3 direction = bone.getEndPoint() - bone.getOrigin();
    if (direction.lengthSquared() == 0.0f)
        direction = OxVec3(0, 1, 0);
    auto across = [&axis](const OxVec3& v) { return v - axis * axis.dot(v); };
    OxVec3 dirAcross = across(direction);
    const OxVec3 vAcross = across(p - bone.getOrigin());
    if (dirAcross.lengthSquared() < 1e-12f || vAcross.lengthSquared() < 1e-12f)
        return place;
    dirAcross.normalize();
    place.outward = vAcross - dirAcross * dirAcross.dot(vAcross);
    place.distance = place.outward.length();
    if (place.distance > 0.0f)
        place.outward = place.outward / place.distance;
    const OxVec3 unit = vAcross / vAcross.length();
    place.degrees = qRadiansToDegrees(std::acos(qBound(-1.0f, dirAcross.dot(unit), 1.0f)));
    place.positive = axis.dot(dirAcross.cross(unit)) >= 0.0f;
    place.valid = true;
    return place;
}
} // namespace

float OxPoserBendParam::zoneWeight(const OxNode& bone, const OxVec3& p) const
{
    if (!m_applyAngles)
        return 1.0f;
    const OxBendPlacement place = oxPlace(zoneAxis(bone), bone, p);
    if (!place.valid)
        return 1.0f;
    return place.positive ? oxRampWeight(place.degrees, m_angles[2], m_angles[3])
                          : oxRampWeight(place.degrees, m_angles[1], m_angles[0]);
}

OxVec3 OxPoserBendParam::bulgeOffset(const OxNode& bone, const OxVec3& p, float share, float degrees) const
{
    if (!m_applyBulges || share <= 0.0f || share >= 1.0f || degrees == 0.0f)
        return OxVec3();
    const OxBendPlacement place = oxPlace(zoneAxis(bone), bone, p);
    if (!place.valid)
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
    std::copy_n(file->readFloats(4).constData(), 4, m_bulges);
    m_applyAngles = file->readBool();
    m_applyBulges = file->readBool();
    return true;
}
