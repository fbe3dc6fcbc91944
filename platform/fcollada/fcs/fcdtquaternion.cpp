/*
 * Turns the stored quaternion into a rotation matrix, scaling it to unit length first.
 */
#include "fcdtquaternion.h"

#include <cmath>

FU_IMPLEMENT_OBJECT_TYPE(FCDTQuaternion, FCDTransform)

FMMatrix44 FCDTQuaternion::ToMatrix() const
{
    FMVector4 q = m_value.Get();
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A zero quaternion cannot be scaled to unit length, so it counts as no rotation.
    if (length <= 0.0f)
        return FMMatrix44();
    const float x = q.x / length, y = q.y / length, z = q.z / length, w = q.w / length;
    // The first three arguments are the images of X, Y and Z: (0, 0, 1, 1) sends X to (0, 1, 0), a
    // quarter turn about Z.
    return FMMatrix44::FromAxes({1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)},
                                {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)},
                                {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)}, FMVector3());
}
