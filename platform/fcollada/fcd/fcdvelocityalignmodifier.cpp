/*
 * Starts a velocity alignment modifier with Y as its up axis.
 */
#include "fcdvelocityalignmodifier.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDVelocityAlignModifier, FCDParticleModifier)

FCDVelocityAlignModifier::FCDVelocityAlignModifier(FCDocument* document)
    : FCDParticleModifier(document), m_upAxis(this, FMVector3::YAxis())
{
}
