/*
 * Tells the base class which child element fills which radius parameter of the spherical shape.
 */
#include "fassphereposition.h"

#include "fcdsphereposition.h"

FASSpherePosition::FASSpherePosition(FASImportDocument& importDocument, FCDSpherePosition* shape)
    : FASAnimatableChildren(importDocument), m_shape(shape)
{
}

std::vector<FASAnimatableChildren::Field> FASSpherePosition::Fields()
{
    return {{"min_radius", m_shape->GetMinRadius()}, {"max_radius", m_shape->GetMaxRadius()}};
}
