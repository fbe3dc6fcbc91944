/*
 * Ties the element name up_axis to the modifier's own parameter, which the base class takes
 * through Fields.
 */
#include "fasvelocityalignmodifier.h"

#include "fcdvelocityalignmodifier.h"

FASVelocityAlignModifier::FASVelocityAlignModifier(FASImportDocument& importDocument, FCDVelocityAlignModifier* modifier)
    : FASAnimatableChildren(importDocument), m_modifier(modifier)
{
}

std::vector<FASAnimatableChildren::Field> FASVelocityAlignModifier::Fields()
{
    return {{"up_axis", m_modifier->GetUpAxis()}};
}
