#include "oxposertwistparam.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxPoserTwistParam::OxPoserTwistParam(OxFloatProperty* driver, int axis) : OxPoserJointParam(driver, axis) {}

float OxPoserTwistParam::zoneWeight(const ZoneFrame& frame, const OxVec3& p) const
{
    if (!m_applyBlend || m_end == m_start)
        return 1.0f;
    const float along = frame.axis.dot(p - frame.origin);
    return qBound(0.0f, (along - m_start) / (m_end - m_start), 1.0f);
}

void OxPoserTwistParam::save(OxOutFile* file)
{
    OxPoserJointParam::save(file);
    file->startSection(SectionTwist);
    file->writeFloat(m_start);
    file->writeFloat(m_end);
    file->writeBool(m_applyBlend);
    file->endSection();
}

bool OxPoserTwistParam::loadSection(OxInFile* file, short id)
{
    if (id != SectionTwist)
        return OxPoserJointParam::loadSection(file, id);
    m_start = file->readFloat();
    m_end = file->readFloat();
    m_applyBlend = file->readBool();
    return true;
}
