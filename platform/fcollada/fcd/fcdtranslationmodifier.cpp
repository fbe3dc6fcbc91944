/*
 * Starts a translation modifier with a zero vector as its offset.
 */
#include "fcdtranslationmodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTranslationModifier, FCDParticleModifier)

FCDTranslationModifier::FCDTranslationModifier(FCDocument* document) : FCDParticleModifier(document), m_offset(this, FMVector3())
{
}
