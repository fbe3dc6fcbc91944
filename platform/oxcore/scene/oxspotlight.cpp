/*
 * Adds a cone angle to the distant light as a clamped property, 45 degrees by default.
 */
#include "oxspotlight.h"

#include "oxfloatproperty.h"
#include "oxscenekeys.h"

OxSpotLight::OxSpotLight(const QString& name) : OxDistantLight(name)
{
    m_spread = new OxFloatProperty(OxSceneKeys::kSpreadAngle, true, false, 45.0f);
    // With clamping on, a value of 200 is held at 180.
    m_spread->setMinMax(0.0f, 180.0f);
    m_spread->setIsClamped(true);
    m_spread->setDisplayAsDegrees(true);
    m_spread->setPath(OxSceneKeys::kLightGroup);
    addProperty(m_spread);
}

float OxSpotLight::getSpreadAngle() const
{
    return m_spread->getValue();
}
