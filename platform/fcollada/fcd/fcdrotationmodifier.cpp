/*
 * Starts a rotation modifier with its angle, speed and variations at 0 and Z as the axis.
 */
#include "fcdrotationmodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDRotationModifier, FCDParticleModifier)

FCDRotationModifier::FCDRotationModifier(FCDocument* document)
    : FCDParticleModifier(document), m_rotInitial(this, 0.0f), m_rotInitialVariation(this, 0.0f), m_rotSpeed(this, 0.0f),
      m_rotSpeedVariation(this, 0.0f), m_rotAxisVariation(this, 0.0f), m_rotAxis(this, FMVector3::ZAxis())
{
}
