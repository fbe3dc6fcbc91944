/*
 * Defines the tint modifier's object type and starts its colour at opaque white.
 */
#include "fcdcolourtintmodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDColourTintModifier, FCDParticleModifier)

FCDColourTintModifier::FCDColourTintModifier(FCDocument* document)
    : FCDParticleModifier(document), m_color(this, FMVector4(1, 1, 1, 1))
{
}
