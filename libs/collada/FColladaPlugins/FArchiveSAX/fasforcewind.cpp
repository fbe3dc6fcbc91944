/*
 * Supplies the FASForce reader with a wind's strength, decay, turbulence and frequency, each
 * paired with its name, through Fields().
 */
#include "fasforcewind.h"

#include "fcdforcewind.h"

FASForceWind::FASForceWind(FASImportDocument& importDocument, FCDForceWind* force)
    : FASForce(importDocument, force), m_force(force)
{
}

std::vector<FASAnimatableChildren::Field> FASForceWind::Fields()
{
    return {{"strength", m_force->GetStrength()},
            {"decay", m_force->GetDecay()},
            {"turbulence", m_force->GetTurbulence()},
            {"frequency", m_force->GetFrequency()}};
}
