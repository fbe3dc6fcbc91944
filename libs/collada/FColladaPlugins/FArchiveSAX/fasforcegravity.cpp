/*
 * Supplies the FASForce reader with a gravity force's strength and decay, each paired with its
 * name, through Fields().
 */
#include "fasforcegravity.h"

#include "fcdforcegravity.h"

FASForceGravity::FASForceGravity(FASImportDocument& importDocument, FCDForceGravity* force)
    : FASForce(importDocument, force), m_force(force)
{
}

std::vector<FASAnimatableChildren::Field> FASForceGravity::Fields()
{
    return {{"strength", m_force->GetStrength()}, {"decay", m_force->GetDecay()}};
}
