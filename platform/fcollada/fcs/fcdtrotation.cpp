/*
 * Builds the matrix of an axis and angle rotation. The member method passes the stored value to
 * the static one, which can also be used without a transform object.
 */
#include "fcdtrotation.h"

#include <cmath>

FU_IMPLEMENT_OBJECT_TYPE(FCDTRotation, FCDTransform)

FMMatrix44 FCDTRotation::ToMatrix() const
{
    return MatrixOf(m_value.Get());
}

FMMatrix44 FCDTRotation::MatrixOf(const FMAngleAxis& rotation)
{
    // The formula below holds only for an axis of unit length, so the stored axis is normalised
    // here and itself left as it was set.
    const FMVector3 a = rotation.axis.Normalized();
    const float radians = rotation.angle * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians), t = 1.0f - c;
    // Each braced triple is the image of one coordinate axis. For 90 degrees about z, c is about 0
    // and s and t about 1, so x goes to (0, 1, 0) and y to (-1, 0, 0).
    return FMMatrix44::FromAxes({t * a.x * a.x + c, t * a.x * a.y + a.z * s, t * a.x * a.z - a.y * s},
                                {t * a.x * a.y - a.z * s, t * a.y * a.y + c, t * a.y * a.z + a.x * s},
                                {t * a.x * a.z + a.y * s, t * a.y * a.z - a.x * s, t * a.z * a.z + c}, FMVector3());
}
