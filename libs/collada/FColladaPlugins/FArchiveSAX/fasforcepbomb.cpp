/*
 * Supplies the FASForce reader with a particle bomb's strength, decay, start time and duration,
 * each paired with its name, through Fields().
 */
#include "fasforcepbomb.h"

#include "fcdforcepbomb.h"

FASForcePBomb::FASForcePBomb(FASImportDocument& importDocument, FCDForcePBomb* force)
    : FASForce(importDocument, force, 3), m_force(force)
{
}

std::vector<FASAnimatableChildren::Field> FASForcePBomb::Fields()
{
    return {{"strength", m_force->GetStrength()},
            {"decay", m_force->GetDecay()},
            {"start_time", m_force->GetStartTime()},
            {"duration", m_force->GetDuration()}};
}
