/*
 * Gathers a deformer, its base, its zone and the zone's spline behind one wrapper. wrap makes sure
 * there is a deformer and then builds the object, whose constructor collects the parts, labels and
 * names once. Positions, orientations and scales are read from the core at call time, mostly
 * through small helpers that accept a missing part, so the base and zone getters share one path.
 */
#include "oxzrmagnet.h"

#include "oxfloatproperty.h"
#include "oxnaturalspline.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"
#include "oxzrcreate.h"
#include "oxzrinterfacename.h"
#include "oxzrproperty.h"
#include "oxzrtext.h"
#include "oxzrvector.h"

namespace {

QString partLabel(const OxNode* node)
{
    return node ? node->getLabel() : QString();
}

QByteArray partName(const OxBase* object)
{
    return object ? object->getName().toUtf8() : QByteArray();
}

int rotationOrderOf(const OxNode* node)
{
    return node ? int(node->getRotationOrder().getOrder()) : 0;
}

void writeOrientation(const OxNode* node, float rot[4])
{
    // Without a node rot keeps its old content, so a caller that needs a defined value must set
    // one first.
    if (node)
        node->getOrientation().getValue(rot);
}

float* writeWSPos(const OxNode* node, float out[3])
{
    if (node)
        oxZRWriteVector(node->getWSPos(), out);
    // Returned even when nothing was written, so a non-null result is no sign that the part
    // exists.
    return out;
}

void writePartTransform(const OxNode* node, float pos[3], float rot[4], float scale[9])
{
    if (node)
        OxZRNode::writeLocalTransform(*node, pos, rot, scale);
}

float scaleOf(const OxNode* node)
{
    // A missing part gives 0, not the neutral factor 1.
    return node ? node->getScaleControl()->getValue() : 0.0f;
}

} // namespace

// Members are initialised in the order the class declares them: m_base and m_zone must stay ahead
// of the labels and names taken from them, m_zone ahead of m_spline, and m_spline ahead of
// m_numSplinePoints. The null parent makes getParent ask the core for the node's parent.
OxZRMagnet::OxZRMagnet(OxWarpenModifier* modifier, OxWarpen* deformer)
    : OxZRNode(deformer, nullptr), m_modifier(modifier), m_deformer(deformer), m_base(deformer->getBase()),
      m_zone(deformer->getZone()), m_spline(m_zone ? &m_zone->getSpline() : nullptr),
      m_numSplinePoints(m_spline ? m_spline->getNumPoints() : 0), m_deformerLabel(deformer->getLabel()),
      m_baseLabel(partLabel(m_base)), m_zoneLabel(partLabel(m_zone)), m_modifierName(partName(modifier)),
      m_baseName(partName(m_base)), m_zoneName(partName(m_zone))
{
}

IOxZRMagnet* OxZRMagnet::wrap(OxWarpenModifier* modifier)
{
    // The constructor uses the deformer unchecked, so it is reached only when there is one.
    OxWarpen* deformer = modifier ? modifier->getWarpen() : nullptr;
    return deformer ? oxZRCreate<OxZRMagnet>(modifier, deformer) : nullptr;
}

// Where the deformer stands from its base; from the world origin without a base.
float* OxZRMagnet::getOrigin(float out[3])
{
    OxVec3 origin = m_deformer->getWSPos();
    // A deformer at (3, 5, 0) with its base at (1, 5, 0) gives (2, 0, 0). This is a plain
    // difference of world positions; the base's rotation plays no part.
    if (m_base)
        origin = origin - m_base->getWSPos();
    oxZRWriteVector(origin, out);
    return out;
}

OxZRText OxZRMagnet::getDeformerLabel()
{
    return oxZRText(m_deformerLabel);
}

const char* OxZRMagnet::getModifierName()
{
    return m_modifierName.constData();
}

OxZRText OxZRMagnet::getBaseLabel()
{
    return oxZRText(m_baseLabel);
}

const char* OxZRMagnet::getBaseName()
{
    return m_baseName.constData();
}

OxZRText OxZRMagnet::getZoneLabel()
{
    return oxZRText(m_zoneLabel);
}

const char* OxZRMagnet::getZoneName()
{
    return m_zoneName.constData();
}

int OxZRMagnet::getBaseRotationOrder()
{
    return rotationOrderOf(m_base);
}

int OxZRMagnet::getZoneRotationOrder()
{
    return rotationOrderOf(m_zone);
}

void OxZRMagnet::getBaseOrientation(float rot[4])
{
    writeOrientation(m_base, rot);
}

void OxZRMagnet::getZoneOrientation(float rot[4])
{
    writeOrientation(m_zone, rot);
}

float* OxZRMagnet::getBaseWSPos(float out[3])
{
    return writeWSPos(m_base, out);
}

float* OxZRMagnet::getZoneWSPos(float out[3])
{
    return writeWSPos(m_zone, out);
}

void OxZRMagnet::getBaseLocalTransform(float pos[3], float rot[4], float scale[9])
{
    writePartTransform(m_base, pos, rot, scale);
}

void OxZRMagnet::getZoneLocalTransform(float pos[3], float rot[4], float scale[9])
{
    writePartTransform(m_zone, pos, rot, scale);
}

float OxZRMagnet::getDeformerScale()
{
    return scaleOf(m_deformer);
}

float OxZRMagnet::getBaseScale()
{
    return scaleOf(m_base);
}

float OxZRMagnet::getZoneScale()
{
    return scaleOf(m_zone);
}

int OxZRMagnet::getNumSplinePoints()
{
    return m_numSplinePoints;
}

void OxZRMagnet::getSplinePoint(int index, float out[2])
{
    // Without a zone the count is 0, so every index stops here and the null spline is never read;
    // out then stays unchanged.
    if (index < 0 || index >= m_numSplinePoints)
        return;
    out[0] = m_spline->getX(index);
    out[1] = m_spline->getY(index);
}

IOxZRProperty* OxZRMagnet::getValueProperty()
{
    // The value channel is asked for only when the modifier has properties at all.
    if (!m_modifier || m_modifier->getNumProperties() == 0)
        return nullptr;
    return OxZRProperty::wrap(m_modifier->getValueChannel());
}

int OxZRMagnet::getNumZoneProperties()
{
    return m_zone ? m_zone->getNumProperties() : 0;
}

IOxZRProperty* OxZRMagnet::getZoneProperty(int index)
{
    // A missing zone counts 0 properties, so m_zone is not null past this check.
    if (index < 0 || index >= getNumZoneProperties())
        return nullptr;
    return OxZRProperty::wrap(m_zone->getProperty(index));
}

void OxZRMagnet::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRMagnet"))
        *out = static_cast<IOxZRMagnet*>(this);
    else
        OxZRNode::queryInterface(name, out);
}
