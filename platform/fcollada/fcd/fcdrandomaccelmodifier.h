/*
 * Declares a particle modifier whose two values are animatable parameters, reached through its
 * getters.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Pushes particles at random: the scale and frequency of the pushes.
class FCOLLADA_EXPORT FCDRandomAccelModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDRandomAccelModifier)
public:
    explicit FCDRandomAccelModifier(FCDocument* document);

    Type GetModifierType() const override { return RANDOM_ACCEL; }
    // These getters return references that are not const, so a caller edits the value in place and
    // needs no setter.
    FCDParameterAnimatableFloat& GetAccelScale() { return m_accelScale; }
    FCDParameterAnimatableFloat& GetAccelFreq() { return m_accelFreq; }

private:
    FCDParameterAnimatableFloat m_accelScale;
    FCDParameterAnimatableFloat m_accelFreq;
};
