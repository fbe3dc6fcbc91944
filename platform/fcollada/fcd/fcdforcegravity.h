/*
 * Declares the gravity force, whose two parameters callers edit through references.
 */
#pragma once

#include "fcdforcetyped.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A pull of a strength that decays with distance.
class FCOLLADA_EXPORT FCDForceGravity : public FCDForceTyped {
    FU_DECLARE_OBJECT_TYPE(FCDForceGravity)
public:
    explicit FCDForceGravity(FCDocument* document);

    // Must agree with FCDForceTyped::Create, which makes this class for GRAVITY.
    Type GetForceType() const override { return GRAVITY; }
    // A caller changes the parameter itself, not through SetField.
    FCDParameterAnimatableFloat& GetStrength() { return m_strength; }
    FCDParameterAnimatableFloat& GetDecay() { return m_decay; }

private:
    FCDParameterAnimatableFloat m_strength;
    FCDParameterAnimatableFloat m_decay;
};
