/*
 * Spreads a twist along the joint axis by a linear ramp between two rig properties. refreshPosing
 * copies the properties into the floats that zoneWeight and the getters read, so a new start or
 * end takes effect at the next refresh.
 */
#include "oxposertwistparam.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxPoserTwistParam::OxPoserTwistParam(OxFloatProperty* driver, int axis)
    : OxPoserJointParam(driver, axis), m_startControl(addRigProperty(QStringLiteral("twistStart"), 0.0)),
      m_endControl(addRigProperty(QStringLiteral("twistEnd"), 0.0))
{
}

void OxPoserTwistParam::getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const
{
    list.append({m_startControl, m_endControl});
    OxPoserJointParam::getRiggingProperties(list, withSpheres);
}

// Unlike setApplyBlend, setting the range doesn't switch the blend on.
void OxPoserTwistParam::setStart(float start)
{
    m_startControl->setValue(start);
}

void OxPoserTwistParam::setEnd(float end)
{
    m_endControl->setValue(end);
}

void OxPoserTwistParam::refreshPosing()
{
    OxPoserJointParam::refreshPosing();
    m_start = m_startControl->getValue();
    m_end = m_endControl->getValue();
}

float OxPoserTwistParam::zoneWeight(const ZoneFrame& frame, const OxVec3& p) const
{
    // An empty range gives the full twist everywhere and never reaches the division by zero below.
    if (!m_applyBlend || m_end == m_start)
        return 1.0f;
    const float along = frame.axis.dot(p - frame.origin);
    // The range may run backwards: with a start of 10 and an end of 4, a vertex at 7 gets -3 / -6
    // = 0.5, one at 12 gets 0 and one at 2 gets 1.
    return qBound(0.0f, (along - m_start) / (m_end - m_start), 1.0f);
}

void OxPoserTwistParam::save(OxOutFile* file)
{
    OxPoserJointParam::save(file);
    file->startSection(SectionTwistFlags);
    file->writeBool(m_applyBlend);
    file->endSection();
}

bool OxPoserTwistParam::loadSection(OxInFile* file, short id)
{
    if (id == SectionTwist) {
        setStart(file->readFloat());
        setEnd(file->readFloat());
    } else if (id != SectionTwistFlags) {
        return OxPoserJointParam::loadSection(file, id);
    }
    // Closes both layouts: after the two floats in SectionTwist, alone in SectionTwistFlags.
    m_applyBlend = file->readBool();
    return true;
}
