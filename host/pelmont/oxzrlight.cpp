/*
 * Answers a host's questions about a light. The kind is worked out once, at construction, from the
 * core class and then steers getIntensity, while the on state, spread and colour are read from the
 * core light on each call.
 */
#include "oxzrlight.h"

#include "oxdistantlight.h"
#include "oxfloatproperty.h"
#include "oxpointlight.h"
#include "oxspotlight.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"
#include "oxzrvector.h"

namespace {

// Point lights count with the distant family: the core derives them from the
// plain light, yet they have an intensity like the others.
OxZRLight::LightType lightTypeOf(const OxLight* light)
{
    // The first match wins, so a class that fits several tests takes the earliest kind: point,
    // then spot, then distant.
    if (qobject_cast<const OxPointLight*>(light))
        return OxZRLight::Point;
    if (qobject_cast<const OxSpotLight*>(light))
        return OxZRLight::Spot;
    if (qobject_cast<const OxDistantLight*>(light))
        return OxZRLight::Distant;
    return OxZRLight::Other;
}

} // namespace

OxZRLight::OxZRLight(OxLight* light, IOxZRNode* parent)
    : OxZRNode(light, parent), m_light(light), m_label(light->getLabel()), m_type(lightTypeOf(light))
{
}

OxZRText OxZRLight::getLabel()
{
    return oxZRText(m_label);
}

bool OxZRLight::isOn()
{
    return m_light->isOn();
}

int OxZRLight::getLightType()
{
    return m_type;
}

float OxZRLight::getIntensity()
{
    // A light outside the three families reports 0 without the core being asked.
    return m_type == Other ? 0.0f : m_light->getIntensity();
}

float OxZRLight::getSpreadAngle()
{
    const auto* spot = qobject_cast<const OxSpotLight*>(m_light);
    // The angle is read from spots alone; other kinds answer 0.
    return spot ? spot->getSpreadAngleControl()->getValue() : 0.0f;
}

void OxZRLight::getDiffuseColor(float rgb[3])
{
    oxZRWriteColour(m_light->getDiffuseColor(), rgb);
}

void OxZRLight::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRLight"))
        *out = static_cast<IOxZRLight*>(this);
    else
        OxZRNode::queryInterface(name, out);
}
