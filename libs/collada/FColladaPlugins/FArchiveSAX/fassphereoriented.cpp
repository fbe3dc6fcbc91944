/*
 * Supplies the base class with the four child element names it looks for, each paired with the
 * roll or yaw limit it fills on the orientation.
 */
#include "fassphereoriented.h"

#include "fcdsphereoriented.h"

FASSphereOriented::FASSphereOriented(FASImportDocument& importDocument, FCDSphereOriented* orientation)
    : FASAnimatableChildren(importDocument), m_orientation(orientation)
{
}

std::vector<FASAnimatableChildren::Field> FASSphereOriented::Fields()
{
    return {{"roll_min", m_orientation->GetRollMin()},
            {"roll_max", m_orientation->GetRollMax()},
            {"yaw_min", m_orientation->GetYawMin()},
            {"yaw_max", m_orientation->GetYawMax()}};
}
