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
} // namespace

float OxPoserBendParam::weightFor(const OxNode& bone, const OxVec3& p) const
{
    if (!m_applyAngles)
        return 1.0f;
    const OxVec3 axis = axisVector(bone);
    OxVec3 direction = bone.getEndPoint() - bone.getOrigin();
    if (direction.lengthSquared() == 0.0f)
        direction = OxVec3(0, 1, 0);
    auto across = [&axis](const OxVec3& v) { return v - axis * axis.dot(v); };
    OxVec3 dirAcross = across(direction);
    OxVec3 vAcross = across(p - bone.getOrigin());
    if (dirAcross.lengthSquared() < 1e-12f || vAcross.lengthSquared() < 1e-12f)
        return 1.0f;
    dirAcross.normalize();
    vAcross.normalize();
    const float angle = qRadiansToDegrees(std::acos(qBound(-1.0f, dirAcross.dot(vAcross), 1.0f)));
    const bool positive = axis.dot(dirAcross.cross(vAcross)) >= 0.0f;
    return positive ? oxRampWeight(angle, m_angles[2], m_angles[3]) : oxRampWeight(angle, m_angles[1], m_angles[0]);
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
