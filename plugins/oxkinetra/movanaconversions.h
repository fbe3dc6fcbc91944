#pragma once

#include <ode/ode.h>

#include "oxquat.h"
#include "oxvec3.h"

// Rotations between the core and ODE. The core's quaternion (x, y, z, w) is a
// Hamilton quaternion of the same handedness as ODE's, so it passes as
// (w, x, y, z); multVec and ODE's rotation matrix then turn a vector alike.
// Joint angles are radians with the sign of the core's degrees reversed,
// which is how ODE measures a hinge: a child turned by +d about the axis
// reads -d.
namespace MovanaConversions {
void toOde(const OxQuat& rotation, dQuaternion result);
// Normalised.
OxQuat fromOde(const dReal* quaternion);
// The rotation a body stands for, read from the body.
OxQuat bodyRotation(dBodyID body);
void setBodyRotation(dBodyID body, const OxQuat& rotation);
OxVec3 bodyPosition(dBodyID body);
// A world vector in the body's frame, and back.
OxVec3 vectorFromWorld(dBodyID body, const OxVec3& v);
OxVec3 vectorToWorld(dBodyID body, const OxVec3& v);
// A channel of `degrees` in the joint-angle convention.
float jointAngle(float degrees);
} // namespace MovanaConversions
