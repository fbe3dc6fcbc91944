/*
 * Declares a particle modifier whose single value is an animatable vector.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Turns particles along their velocity, keeping an up axis.
class FCOLLADA_EXPORT FCDVelocityAlignModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDVelocityAlignModifier)
public:
    explicit FCDVelocityAlignModifier(FCDocument* document);

    Type GetModifierType() const override { return VELOCITY_ALIGN; }
    // A caller changes the axis through this reference; no length is enforced here, and the
    // starting axis is Y.
    FCDParameterAnimatableVector3& GetUpAxis() { return m_upAxis; }

private:
    FCDParameterAnimatableVector3 m_upAxis;
};
