/*
 * Gives a particle modifier one animatable size, handed out by reference so that callers change it
 * in place, and reports its kind code through the base type.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Sizes particles by their own age.
class FCOLLADA_EXPORT FCDParticleAgeSizeModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDParticleAgeSizeModifier)
public:
    explicit FCDParticleAgeSizeModifier(FCDocument* document);

    Type GetModifierType() const override { return PARTICLE_AGE_SIZE; }
    FCDParameterAnimatableFloat& GetSize() { return m_size; }

private:
    FCDParameterAnimatableFloat m_size;
};
