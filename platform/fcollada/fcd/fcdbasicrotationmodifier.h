/*
 * Keeps an animatable speed and axis for spinning particles, returned by reference so that callers
 * change them in place.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Spins particles about an axis at a speed (degrees per second).
class FCOLLADA_EXPORT FCDBasicRotationModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDBasicRotationModifier)
public:
    explicit FCDBasicRotationModifier(FCDocument* document);

    Type GetModifierType() const override { return BASIC_ROTATION; }
    FCDParameterAnimatableFloat& GetRotSpeed() { return m_rotSpeed; }
    FCDParameterAnimatableVector3& GetRotAxis() { return m_rotAxis; }

private:
    FCDParameterAnimatableFloat m_rotSpeed;
    // The axis is kept at the length it is given; nothing here normalises it.
    FCDParameterAnimatableVector3 m_rotAxis;
};
