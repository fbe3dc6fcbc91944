/*
 * Translates rotations, positions, vectors and angles between the core's types and ODE's.
 */
#include "movanaconversions.h"

#include <cmath>

namespace MovanaConversions {

void toOde(const OxQuat& rotation, dQuaternion result)
{
    result[0] = rotation.w;
    result[1] = rotation.x;
    result[2] = rotation.y;
    result[3] = rotation.z;
}

// Dividing by the length makes the result a unit quaternion: 2, 0, 0, 0 becomes w = 1. A zero
// length yields the default quaternion instead of a division by zero.
OxQuat fromOde(const dReal* q)
{
    const dReal length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
    if (length <= 0)
        return OxQuat();
    return OxQuat(float(q[1] / length), float(q[2] / length), float(q[3] / length), float(q[0] / length));
}

OxQuat bodyRotation(dBodyID body)
{
    return fromOde(dBodyGetQuaternion(body));
}

void setBodyRotation(dBodyID body, const OxQuat& rotation)
{
    dQuaternion q;
    toOde(rotation, q);
    dBodySetQuaternion(body, q);
}

OxVec3 bodyPosition(dBodyID body)
{
    const dReal* p = dBodyGetPosition(body);
    return OxVec3(float(p[0]), float(p[1]), float(p[2]));
}

// Rotation alone is applied, with no translation, so a point must first have the body's position
// subtracted.
OxVec3 vectorFromWorld(dBodyID body, const OxVec3& v)
{
    dVector3 result;
    dBodyVectorFromWorld(body, v.x, v.y, v.z, result);
    return OxVec3(float(result[0]), float(result[1]), float(result[2]));
}

OxVec3 vectorToWorld(dBodyID body, const OxVec3& v)
{
    dVector3 result;
    dBodyVectorToWorld(body, v.x, v.y, v.z, result);
    return OxVec3(float(result[0]), float(result[1]), float(result[2]));
}

float jointAngle(float degrees)
{
    // Converts to radians and flips the sign: 90 gives about -1.571. The flip also swaps the ends
    // of a range, so a maximum becomes the lower limit.
    return -degrees * 0.017453292f;
}

} // namespace MovanaConversions
