/*
 * Adds to a node the link to a bone it follows, and stores that link in the scene file when it was
 * set explicitly. Loading takes two steps: loadSection reads the reference, and setPointer
 * receives the bone later.
 */
#include "oxbone.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxskeleton.h"

OxBone::OxBone(const QString& name) : OxNode(name) {}

OxBone* OxBone::getPoseBone() const
{
    // The QPointer turns null when the followed bone is deleted, and the match by name then takes
    // over.
    if (m_followBone)
        return m_followBone;
    const OxSkeleton* figure = getSkeleton();
    const OxSkeleton* target = figure ? figure->getFollowTarget() : nullptr;
    return target ? target->findBone(getName()) : nullptr;
}

OxMatrix3 OxBone::getBoneLocalScale(OxTime time) const
{
    // The uniform scale multiplies each axis: 2 with axis scales 1.5, 1 and 1 gives 3, 2 and 2.
    const float uniform = getScaleControl()->getValue(time);
    return OxMatrix3::scaling(OxVec3(uniform * getXScaleControl()->getValue(time), uniform * getYScaleControl()->getValue(time),
                                     uniform * getZScaleControl()->getValue(time)));
}

void OxBone::save(OxOutFile* file)
{
    OxNode::save(file);
    if (m_followBone)
        file->writePointerSection(SectionFollowBone, m_followBone, 0);
}

bool OxBone::loadSection(OxInFile* file, short id)
{
    if (id != SectionFollowBone)
        return OxNode::loadSection(file, id);
    file->readPointer();
    return true;
}

void OxBone::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionFollowBone)
        m_followBone = OxAssertCast<OxBone>(object);
    else
        OxNode::setPointer(file, id, index, object);
}
