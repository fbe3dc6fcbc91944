/*
 * Defines the rotation modifier's object type and starts it at speed 0 about the Z axis.
 */
#include "fcdbasicrotationmodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDBasicRotationModifier, FCDParticleModifier)

FCDBasicRotationModifier::FCDBasicRotationModifier(FCDocument* document)
    : FCDParticleModifier(document), m_rotSpeed(this, 0.0f), m_rotAxis(this, FMVector3::ZAxis())
{
}
