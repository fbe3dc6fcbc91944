/*
 * Builds the matrix from the eye, target and up vector, with X as the side axis when the view runs
 * along up.
 */
#include "fcdtlookat.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDTLookAt, FCDTransform)

FMMatrix44 FCDTLookAt::ToMatrix() const
{
    const FMLookAt& v = m_value.Get();
    const FMVector3 forward = (v.target - v.eye).Normalized();
    FMVector3 side = forward.Cross(v.up).Normalized();
    if (side.Length() == 0.0f)
        side = FMVector3::XAxis();
    return FMMatrix44::FromAxes(side, side.Cross(forward), forward * -1.0f, v.eye);
}
