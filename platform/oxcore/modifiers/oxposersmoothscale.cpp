#include "oxposersmoothscale.h"

#include "oxinfile.h"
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

float OxPoserSmoothScale::weightFor(const OxNode&, const OxVec3&) const
{
    return 1.0f;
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
