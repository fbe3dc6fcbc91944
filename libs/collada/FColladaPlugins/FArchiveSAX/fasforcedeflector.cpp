/*
 * Supplies the element names and the force's values that the base handler matches children
 * against. The base keeps its own pointer to the same force for the form.
 */
#include "fasforcedeflector.h"

#include "fcdforcedeflector.h"

FASForceDeflector::FASForceDeflector(FASImportDocument& importDocument, FCDForceDeflector* force)
    : FASForce(importDocument, force), m_force(force)
{
}

std::vector<FASAnimatableChildren::Field> FASForceDeflector::Fields()
{
    return {{"bounce", m_force->GetBounce()},
            {"diameter", m_force->GetDiameter()},
            {"width", m_force->GetWidth()},
            {"length", m_force->GetLength()}};
}
