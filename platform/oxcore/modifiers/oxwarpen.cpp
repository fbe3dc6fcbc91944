/*
 * Computes how far a world-space point is pulled when the deformer's origin is moved off its
 * base's origin. The base anchors the pull, and the zone supplies the reach and falloff.
 * applyToNode attaches an OxWarpenModifier, which calls displacementAt for each vertex. Modifiers
 * enter and leave the deformer's list by themselves, through the two private referring methods.
 */
#include "oxwarpen.h"

#include "oxassertcast.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"

#include <algorithm>

OxWarpen::OxWarpen(const QString& name) : OxNode(name) {}

OxWarpenBase* OxWarpen::getBase() const
{
    return m_base;
}

OxWarpenZone* OxWarpen::getZone() const
{
    return m_zone;
}

void OxWarpen::setBase(OxWarpenBase* base)
{
    m_base = base;
    // The base gets its link back here, so loading, which comes through setPointer, restores both
    // directions although only this side is saved.
    if (base)
        base->setWarpen(this);
}

void OxWarpen::setZone(OxWarpenZone* zone)
{
    m_zone = zone;
    if (zone)
        zone->setWarpen(this);
}

OxWarpenModifier* OxWarpen::applyToNode(OxNode* node)
{
    OxObject* object = node ? node->getObject() : nullptr;
    if (!object)
        return nullptr;
    auto* modifier = new OxWarpenModifier(this);
    modifier->setName(getName());
    object->addModifier(modifier);
    return modifier;
}

void OxWarpen::addReferringModifier(OxWarpenModifier* modifier)
{
    // Inserts before the first modifier with a higher serial, so one that leaves and returns
    // regains its place: 3 goes back between 1 and 5. With no higher serial it goes last.
    auto later = std::find_if(m_modifiers.begin(), m_modifiers.end(),
                              [modifier](const OxWarpenModifier* other) { return other->getSerial() > modifier->getSerial(); });
    m_modifiers.insert(later, modifier);
}

void OxWarpen::removeReferringModifier(OxWarpenModifier* modifier)
{
    m_modifiers.removeOne(modifier);
}

OxVec3 OxWarpen::displacementAt(const OxVec3& p, OxTime time) const
{
    // Without both a base and a zone there is nothing to measure from, so the pull is zero.
    if (!m_base || !m_zone)
        return OxVec3();
    // Both ends are origins carried into world space, so turning the deformer matters only as far
    // as it moves its origin.
    const OxVec3 basePosition = m_base->getWSTransform(time) * m_base->getOrigin();
    const OxVec3 pull = getWSTransform(time) * getOrigin() - basePosition;
    // The zone's scale is its reach: the spline's x runs from the base to it.
    const float reach = m_zone->getScaleControl()->getValue(time);
    const float distance = (p - basePosition).length();
    // With a pull of 2, a reach of 10 and a vertex at distance 5, the spline is read at 0.5; a
    // strength of 0.5 there moves the vertex by 1. A reach of zero or less can't divide, so the
    // plain distance is used.
    return pull * m_zone->getSpline().getValue(reach > 0.0f ? distance / reach : distance);
}

void OxWarpen::save(OxOutFile* file)
{
    OxNode::save(file);
    file->startSection(SectionParts);
    // The indexes 0 and 1 tell the base from the zone in setPointer and must match it.
    file->writePointer(m_base, 0);
    file->writePointer(m_zone, 1);
    file->endSection();
}

bool OxWarpen::loadSection(OxInFile* file, short id)
{
    if (id != SectionParts)
        return OxNode::loadSection(file, id);
    file->readPointers();
    return true;
}

void OxWarpen::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id != SectionParts)
        OxNode::setPointer(file, id, index, object);
    else if (index == 0)
        setBase(OxAssertCast<OxWarpenBase>(object));
    else
        setZone(OxAssertCast<OxWarpenZone>(object));
}
