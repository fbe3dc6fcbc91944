/*
 * Builds an aim rotation from the target's world position, brought into the frame left by the
 * parent and the transforms before this one.
 */
#include "fcdtaim.h"

#include <cmath>

#include "fcdscenenode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTAim, FCDTransform)

FMMatrix44 FCDTAim::ToMatrix() const
{
    if (m_target == nullptr)
        return FMMatrix44();
    const FMVector3 target =
        GetFrameBefore().Inverted().TransformCoordinate(m_target->CalculateWorldTransform().GetTranslation());
    const FMVector3 forward = target.Normalized();
    // The target sits at the frame's origin, so there is no direction to turn to.
    if (forward.Length() == 0.0f)
        return FMMatrix44();
    FMVector3 side = forward.Cross(FMVector3::YAxis()).Normalized();
    // With the target straight up or down the cross product vanishes, so X stands in.
    if (side.Length() == 0.0f)
        side = FMVector3::XAxis();
    const FMVector3 up = side.Cross(forward);
    const float radians = m_roll.Get() * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // A target at (0, 0, -5) without roll gives forward (0, 0, -1), side (1, 0, 0) and up (0, 1,
    // 0): no turn.
    return FMMatrix44::FromAxes(side * c + up * s, up * c - side * s, forward * -1.0f, FMVector3());
}

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDTAim::SetTargetNode(FCDSceneNode* target)
{
    SetField(m_target, target);
}
