/*
 * Turns four angles and four bulges, held as rigging properties, into the plain numbers used to
 * weigh and bulge vertices. setAngles and setBulge write the properties; refreshPosing copies them
 * into m_angles, m_bulges and m_limitCosines, so a new value takes effect only once that has run.
 */
#include "oxposerbendparam.h"

#include "oxinfile.h"
#include "oxoutfile.h"

OxPoserBendParam::OxPoserBendParam(OxFloatProperty* driver, int axis) : OxPoserJointParam(driver, axis)
{
    const char* const angles[4] = {"staticA", "dynamicB", "dynamicC", "staticD"};
    const char* const bulges[4] = {"posLeftBulge", "posRightBulge", "negLeftBulge", "negRightBulge"};
    for (int i = 0; i < 4; ++i) {
        m_angleControls[i] = addRigProperty(QLatin1String(angles[i]), 0.0);
        m_bulgeControls[i] = addRigProperty(QLatin1String(bulges[i]), 0.0);
    }
}

void OxPoserBendParam::getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const
{
    list.append({m_angleControls[0], m_angleControls[1], m_angleControls[2], m_angleControls[3]});
    list.append({m_bulgeControls[0], m_bulgeControls[1], m_bulgeControls[2], m_bulgeControls[3]});
    OxPoserJointParam::getRiggingProperties(list, withSpheres);
}

void OxPoserBendParam::setAngles(float a, float b, float c, float d, bool apply)
{
    const float degrees[4] = {a, b, c, d};
    // In double, so that the degrees read back as they were given.
    for (int i = 0; i < 4; ++i)
        m_angleControls[i]->setDoubleValue(qDegreesToRadians(double(degrees[i])));
    m_applyAngles = apply;
}

void OxPoserBendParam::setBulge(int index, float value)
{
    m_bulgeControls[index]->setValue(value);
}

void OxPoserBendParam::refreshPosing()
{
    OxPoserJointParam::refreshPosing();
    for (int i = 0; i < 4; ++i) {
        m_angles[i] = float(qRadiansToDegrees(m_angleControls[i]->getDoubleValue()));
        m_bulges[i] = m_bulgeControls[i]->getValue();
        // The sign is dropped, as the side of the bone already picks the pair of angles; -60 gives
        // the cosine 0.5. From 180 degrees on, -2 lies below every cosine, so such an inner angle
        // takes in each vertex and such an outer one cuts none off.
        const float degrees = std::abs(m_angles[i]);
        m_limitCosines[i] = degrees >= 180.0f ? -2.0f : std::cos(qDegreesToRadians(degrees));
    }
}

void OxPoserBendParam::save(OxOutFile* file)
{
    OxPoserJointParam::save(file);
    file->startSection(SectionBendFlags);
    file->writeBool(m_applyAngles);
    file->writeBool(m_applyBulges);
    file->endSection();
}

bool OxPoserBendParam::loadSection(OxInFile* file, short id)
{
    // The older section holds angles in degrees, bulges, then the same two flags as the newer one,
    // so both share the reads at the end. Those must follow setAngles, which turns m_applyAngles
    // on.
    if (id == SectionBend) {
        const QVector<float> angles = file->readFloats(4);
        const QVector<float> bulges = file->readFloats(4);
        setAngles(angles.constData());
        for (int i = 0; i < 4; ++i)
            setBulge(i, bulges.at(i));
    } else if (id != SectionBendFlags) {
        return OxPoserJointParam::loadSection(file, id);
    }
    m_applyAngles = file->readBool();
    m_applyBulges = file->readBool();
    return true;
}
