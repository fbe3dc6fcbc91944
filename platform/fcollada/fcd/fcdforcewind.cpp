/*
 * Starts the wind at strength 1 and frequency 1, without decay or turbulence.
 */
#include "fcdforcewind.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDForceWind, FCDForceTyped)

FCDForceWind::FCDForceWind(FCDocument* document)
    : FCDForceTyped(document), m_strength(this, 1.0f), m_decay(this, 0.0f), m_turbulence(this, 0.0f), m_frequency(this, 1.0f)
{
}
