#include "oxposerbendparam.h"

#include "oxinfile.h"
#include "oxoutfile.h"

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
