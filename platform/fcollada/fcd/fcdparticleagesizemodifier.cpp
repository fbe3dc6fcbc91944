/*
 * Builds the modifier with an animatable size that starts at 1.
 */
#include "fcdparticleagesizemodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDParticleAgeSizeModifier, FCDParticleModifier)

FCDParticleAgeSizeModifier::FCDParticleAgeSizeModifier(FCDocument* document) : FCDParticleModifier(document), m_size(this, 1.0f)
{
}
