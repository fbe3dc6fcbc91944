/*
 * Starts a world age size modifier with a size of 1.
 */
#include "fcdworldagesizemodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDWorldAgeSizeModifier, FCDParticleModifier)

FCDWorldAgeSizeModifier::FCDWorldAgeSizeModifier(FCDocument* document) : FCDParticleModifier(document), m_size(this, 1.0f) {}
