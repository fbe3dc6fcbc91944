#pragma once

#include "fcdparameteranimatablet.h"
#include "fcdparticlemodifier.h"
#include "fcollada_export.h"

// Gives particles an initial rotation and a spin, each with its variation, about an
// axis that counts only when the modifier flag 0x02 is set.
class FCOLLADA_EXPORT FCDRotationModifier : public FCDParticleModifier {
    FU_DECLARE_OBJECT_TYPE(FCDRotationModifier)
public:
    explicit FCDRotationModifier(FCDocument* document);

    Type GetModifierType() const override { return ROTATION; }
    FCDParameterAnimatableFloat& GetRotInitial() { return m_rotInitial; }
    FCDParameterAnimatableFloat& GetRotInitialVariation() { return m_rotInitialVariation; }
    FCDParameterAnimatableFloat& GetRotSpeed() { return m_rotSpeed; }
    FCDParameterAnimatableFloat& GetRotSpeedVariation() { return m_rotSpeedVariation; }
    FCDParameterAnimatableFloat& GetRotAxisVariation() { return m_rotAxisVariation; }
    FCDParameterAnimatableVector3& GetRotAxis() { return m_rotAxis; }

private:
    FCDParameterAnimatableFloat m_rotInitial;
    FCDParameterAnimatableFloat m_rotInitialVariation;
    FCDParameterAnimatableFloat m_rotSpeed;
    FCDParameterAnimatableFloat m_rotSpeedVariation;
    FCDParameterAnimatableFloat m_rotAxisVariation;
    FCDParameterAnimatableVector3 m_rotAxis;
};
