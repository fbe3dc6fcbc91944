/*
 * Pairs child element names with the modifier's parameters in Fields; the base class takes the
 * list from there.
 */
#include "fasrandomaccelmodifier.h"

#include "fcdrandomaccelmodifier.h"

FASRandomAccelModifier::FASRandomAccelModifier(FASImportDocument& importDocument, FCDRandomAccelModifier* modifier)
    : FASAnimatableChildren(importDocument), m_modifier(modifier)
{
}

std::vector<FASAnimatableChildren::Field> FASRandomAccelModifier::Fields()
{
    return {{"accel_scale", m_modifier->GetAccelScale()}, {"accel_freq", m_modifier->GetAccelFreq()}};
}
