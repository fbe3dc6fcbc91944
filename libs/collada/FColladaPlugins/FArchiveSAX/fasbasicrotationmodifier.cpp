/*
 * Offers the modifier's speed and axis to the base reader and scales the axis to unit length once
 * the element ends, when its children have been read.
 */
#include "fasbasicrotationmodifier.h"

#include <cmath>

#include "fcdbasicrotationmodifier.h"

FASBasicRotationModifier::FASBasicRotationModifier(FASImportDocument& importDocument, FCDBasicRotationModifier* modifier)
    : FASAnimatableChildren(importDocument), m_modifier(modifier)
{
}

std::vector<FASAnimatableChildren::Field> FASBasicRotationModifier::Fields()
{
    return {{"speed", m_modifier->GetRotSpeed()}, {"axis", m_modifier->GetRotAxis()}};
}

bool FASBasicRotationModifier::EndElement()
{
    NormaliseAxis(m_modifier->GetRotAxis());
    return true;
}

void FASBasicRotationModifier::NormaliseAxis(FCDParameterAnimatableVector3& axis)
{
    const FMVector3 value = axis.Get();
    const float squared = value.x * value.x + value.y * value.y + value.z * value.z;
    // A zero axis would divide by zero. The tolerance is on the squared length; an axis of (0, 3,
    // 4) has 25, so it is divided by 5 and becomes (0, 0.6, 0.8).
    if (squared == 0.0f || std::fabs(squared - 1.0f) < 0.0001f)
        return;
    const float length = std::sqrt(squared);
    axis.Set(FMVector3(value.x / length, value.y / length, value.z / length));
}
