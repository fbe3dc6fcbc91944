/*
 * Declares the wind force, which adds turbulence and its frequency to a strength and decay;
 * callers edit the four parameters through references.
 */
#pragma once

#include "fcdforcetyped.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A wind of a strength that decays with distance, with turbulence at a frequency.
class FCOLLADA_EXPORT FCDForceWind : public FCDForceTyped {
    FU_DECLARE_OBJECT_TYPE(FCDForceWind)
public:
    explicit FCDForceWind(FCDocument* document);

    // Must agree with FCDForceTyped::Create, which makes this class for WIND.
    Type GetForceType() const override { return WIND; }
    FCDParameterAnimatableFloat& GetStrength() { return m_strength; }
    FCDParameterAnimatableFloat& GetDecay() { return m_decay; }
    // Starts at 0, so the frequency's starting value of 1 comes with no turbulence.
    FCDParameterAnimatableFloat& GetTurbulence() { return m_turbulence; }
    FCDParameterAnimatableFloat& GetFrequency() { return m_frequency; }

private:
    FCDParameterAnimatableFloat m_strength;
    FCDParameterAnimatableFloat m_decay;
    FCDParameterAnimatableFloat m_turbulence;
    FCDParameterAnimatableFloat m_frequency;
};
