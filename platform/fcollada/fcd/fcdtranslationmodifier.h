/*
 * Declares a particle modifier with one animatable vector as its value.
 */
#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Moves particles by an offset.
class FCOLLADA_EXPORT FCDTranslationModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDTranslationModifier)
public:
    explicit FCDTranslationModifier(FCDocument* document);

    Type GetModifierType() const override { return TRANSLATION; }
    // The reference gives direct access to the parameter, for setting as well as reading.
    FCDParameterAnimatableVector3& GetOffset() { return m_offset; }

private:
    FCDParameterAnimatableVector3 m_offset;
};
