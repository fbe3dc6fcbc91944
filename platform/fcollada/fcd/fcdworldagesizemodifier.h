/*
 * Declares a particle modifier whose single value is an animatable float.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Sizes particles by the age of the world.
class FCOLLADA_EXPORT FCDWorldAgeSizeModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDWorldAgeSizeModifier)
public:
    explicit FCDWorldAgeSizeModifier(FCDocument* document);

    Type GetModifierType() const override { return WORLD_AGE_SIZE; }
    // The size is changed through this reference; a new modifier has 1, not 0.
    FCDParameterAnimatableFloat& GetSize() { return m_size; }

private:
    FCDParameterAnimatableFloat m_size;
};
