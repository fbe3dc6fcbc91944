/*
 * Starts a random acceleration modifier with scale and frequency both at 0.
 */
#include "fcdrandomaccelmodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDRandomAccelModifier, FCDParticleModifier)

FCDRandomAccelModifier::FCDRandomAccelModifier(FCDocument* document)
    : FCDParticleModifier(document), m_accelScale(this, 0.0f), m_accelFreq(this, 0.0f)
{
}
