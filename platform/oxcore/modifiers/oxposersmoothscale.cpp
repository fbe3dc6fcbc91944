#include "oxposersmoothscale.h"

#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"

OxPoserSmoothScale::OxPoserSmoothScale(OxFloatProperty* driver, int axis) : OxPoserJointParam(driver, axis) {}

void OxPoserSmoothScale::setSmoothZones(float lowStart, float lowEnd, float highStart, float highEnd)
{
    m_zones[0] = lowStart;
    m_zones[1] = lowEnd;
    m_zones[2] = highStart;
    m_zones[3] = highEnd;
    m_applyZones = true;
}

float OxPoserSmoothScale::zoneWeight(const ZoneFrame& frame, const OxVec3& p) const
{
    if (!m_applyZones)
        return 1.0f;
    const OxNode& bone = *frame.bone;
    OxVec3 direction = bone.getEndPoint() - bone.getOrigin();
    if (direction.lengthSquared() < 1e-12f)
        direction = axisVector(bone);
    direction.normalize();
    if (isFlipped())
        direction = -direction;
    const float along = direction.dot(p - bone.getOrigin());
    auto rise = [along](float none, float full) {
        if (full <= none)
            return along >= full ? 1.0f : 0.0f;
        return qBound(0.0f, (along - none) / (full - none), 1.0f);
    };
    const float low = rise(m_zones[0], m_zones[1]);
    if (bone.getNumNodeChildren() > 0)
        return low;
    return std::min(low, 1.0f - rise(m_zones[2], m_zones[3]));
}

void OxPoserSmoothScale::save(OxOutFile* file)
{
    OxPoserJointParam::save(file);
    file->startSection(SectionZones);
    file->writeFloats(m_zones, 4);
    file->writeBool(m_applyZones);
    file->endSection();
}

bool OxPoserSmoothScale::loadSection(OxInFile* file, short id)
{
    if (id != SectionZones)
        return OxPoserJointParam::loadSection(file, id);
    std::copy_n(file->readFloats(4).constData(), 4, m_zones);
    m_applyZones = file->readBool();
    return true;
}
