/*
 * Declares the particle bomb force, which adds timing to a strength and decay; callers edit the
 * four parameters through references.
 */
#pragma once

#include "fcdforcetyped.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A blast that throws particles apart from its start time for a duration.
class FCOLLADA_EXPORT FCDForcePBomb : public FCDForceTyped {
    FU_DECLARE_OBJECT_TYPE(FCDForcePBomb)
public:
    explicit FCDForcePBomb(FCDocument* document);

    // Must agree with FCDForceTyped::Create, which makes this class for PBOMB.
    Type GetForceType() const override { return PBOMB; }
    FCDParameterAnimatableFloat& GetStrength() { return m_strength; }
    FCDParameterAnimatableFloat& GetDecay() { return m_decay; }
    FCDParameterAnimatableFloat& GetStartTime() { return m_startTime; }
    // A length of time counted from the start time, not an end time as FCDForceDrag has.
    FCDParameterAnimatableFloat& GetDuration() { return m_duration; }

private:
    FCDParameterAnimatableFloat m_strength;
    FCDParameterAnimatableFloat m_decay;
    FCDParameterAnimatableFloat m_startTime;
    FCDParameterAnimatableFloat m_duration;
};
