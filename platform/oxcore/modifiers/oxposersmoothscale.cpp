/*
 * Weights a bone's scaling by how far along the bone a vertex lies. The zone limits live in four
 * rig properties; refreshPosing copies them into plain floats, which zoneWeight then reads for
 * each vertex. A changed control therefore reaches the weights only through a refresh.
 */
#include "oxposersmoothscale.h"

#include "oxinfile.h"
#include "oxnode.h"
#include "oxoutfile.h"

OxPoserSmoothScale::OxPoserSmoothScale(OxFloatProperty* driver, int axis) : OxPoserJointParam(driver, axis)
{
    const char* const names[4] = {"lowStart", "lowEnd", "highStart", "highEnd"};
    for (int i = 0; i < 4; ++i)
        m_zoneControls[i] = addRigProperty(QLatin1String(names[i]), 0.0);
}

void OxPoserSmoothScale::getRiggingProperties(QList<OxProperty*>& list, bool withSpheres) const
{
    list.append({m_zoneControls[0], m_zoneControls[1], m_zoneControls[2], m_zoneControls[3]});
    OxPoserJointParam::getRiggingProperties(list, withSpheres);
}

void OxPoserSmoothScale::setSmoothZones(float lowStart, float lowEnd, float highStart, float highEnd)
{
    const float zones[4] = {lowStart, lowEnd, highStart, highEnd};
    for (int i = 0; i < 4; ++i)
        m_zoneControls[i]->setValue(zones[i]);
    // Giving zones also turns them on; until then zoneWeight returns 1 everywhere.
    m_applyZones = true;
}

void OxPoserSmoothScale::refreshPosing()
{
    // The base refresh runs first, then the zones are read once, so weighing a vertex needs no
    // property lookups.
    OxPoserJointParam::refreshPosing();
    for (int i = 0; i < 4; ++i)
        m_zones[i] = m_zoneControls[i]->getValue();
}

// Projects the vertex on the bone's direction, reversed for a flipped parameter, and ramps the
// result. With a low zone from 2 to 6, a vertex at 3 gets (3 - 2) / (6 - 2) = 0.25.
float OxPoserSmoothScale::zoneWeight(const ZoneFrame& frame, const OxVec3& p) const
{
    if (!m_applyZones)
        return 1.0f;
    const OxVec3 direction = isFlipped() ? -frame.boneDirection : frame.boneDirection;
    const float along = direction.dot(p - frame.origin);
    auto rise = [along](float none, float full) {
        // An empty or reversed zone becomes a step at `full`, which also keeps the division below
        // from dividing by zero.
        if (full <= none)
            return along >= full ? 1.0f : 0.0f;
        return qBound(0.0f, (along - none) / (full - none), 1.0f);
    };
    const float low = rise(m_zones[0], m_zones[1]);
    if (frame.bone->getNumNodeChildren() > 0)
        return low;
    // The smaller share wins where the zones overlap. With a high zone from 10 to 20, a vertex at
    // 15 that is past the low zone gets min(1, 1 - 0.5) = 0.5.
    return std::min(low, 1.0f - rise(m_zones[2], m_zones[3]));
}

void OxPoserSmoothScale::save(OxOutFile* file)
{
    OxPoserJointParam::save(file);
    file->startSection(SectionZoneFlags);
    file->writeBool(m_applyZones);
    file->endSection();
}

bool OxPoserSmoothScale::loadSection(OxInFile* file, short id)
{
    if (id == SectionZones) {
        const QVector<float> zones = file->readFloats(4);
        setSmoothZones(zones.at(0), zones.at(1), zones.at(2), zones.at(3));
    } else if (id != SectionZoneFlags) {
        return OxPoserJointParam::loadSection(file, id);
    }
    // Both sections end with this flag. For SectionZones it must be read after setSmoothZones,
    // which sets the flag to true, so that the stored choice wins.
    m_applyZones = file->readBool();
    return true;
}
