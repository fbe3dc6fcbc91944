/*
 * Gives the base class a single field named "size", bound to what the modifier's GetSize returns.
 */
#include "fasparticleagesizemodifier.h"

#include "fcdparticleagesizemodifier.h"

FASParticleAgeSizeModifier::FASParticleAgeSizeModifier(FASImportDocument& importDocument, FCDParticleAgeSizeModifier* modifier)
    : FASAnimatableChildren(importDocument), m_modifier(modifier)
{
}

std::vector<FASAnimatableChildren::Field> FASParticleAgeSizeModifier::Fields()
{
    return {{"size", m_modifier->GetSize()}};
}
