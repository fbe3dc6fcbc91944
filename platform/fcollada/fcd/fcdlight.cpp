/*
 * Gives each light parameter its light and a starting value; both angles start at 5, so they agree
 * until one is changed.
 */
#include "fcdlight.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDLight, FCDEntity)

FCDLight::FCDLight(FCDocument* document)
    : FCDEntity(document), m_color(this, FMVector3(1.0f, 1.0f, 1.0f)), m_intensity(this, 1.0f), m_constantAttenuation(this, 1.0f),
      m_linearAttenuation(this, 0.0f), m_quadraticAttenuation(this, 0.0f), m_fallOffExponent(this, 1.0f),
      m_fallOffAngle(this, 5.0f), m_outerAngle(this, 5.0f), m_dropoff(this, 0.0f)
{
}
