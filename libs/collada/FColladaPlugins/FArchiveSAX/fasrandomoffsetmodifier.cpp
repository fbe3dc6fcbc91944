/*
 * Ties the child elements min, max and freq to the modifier's parameters; Fields builds the list
 * anew on each call.
 */
#include "fasrandomoffsetmodifier.h"

#include "fcdrandomoffsetmodifier.h"

FASRandomOffsetModifier::FASRandomOffsetModifier(FASImportDocument& importDocument, FCDRandomOffsetModifier* modifier)
    : FASAnimatableChildren(importDocument), m_modifier(modifier)
{
}

std::vector<FASAnimatableChildren::Field> FASRandomOffsetModifier::Fields()
{
    return {{"min", m_modifier->GetOffsetMin()}, {"max", m_modifier->GetOffsetMax()}, {"freq", m_modifier->GetOffsetFreq()}};
}
