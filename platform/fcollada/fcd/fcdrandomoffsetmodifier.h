#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Moves particles at random by offsets between a minimum and a maximum, at a frequency.
class FCOLLADA_EXPORT FCDRandomOffsetModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDRandomOffsetModifier)
public:
    explicit FCDRandomOffsetModifier(FCDocument* document);

    Type GetModifierType() const override { return RANDOM_OFFSET; }
    FCDParameterAnimatableFloat& GetOffsetMin() { return m_offsetMin; }
    FCDParameterAnimatableFloat& GetOffsetMax() { return m_offsetMax; }
    FCDParameterAnimatableFloat& GetOffsetFreq() { return m_offsetFreq; }

private:
    FCDParameterAnimatableFloat m_offsetMin;
    FCDParameterAnimatableFloat m_offsetMax;
    FCDParameterAnimatableFloat m_offsetFreq;
};
