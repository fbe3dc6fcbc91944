/*
 * Starts a random offset modifier with both bounds and the frequency at 0.
 */
#include "fcdrandomoffsetmodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDRandomOffsetModifier, FCDParticleModifier)

FCDRandomOffsetModifier::FCDRandomOffsetModifier(FCDocument* document)
    : FCDParticleModifier(document), m_offsetMin(this, 0.0f), m_offsetMax(this, 0.0f), m_offsetFreq(this, 0.0f)
{
}
