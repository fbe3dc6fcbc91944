#pragma once

#include "fcdforcetyped.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// A drag that slows particles between a start and an end time: a damping
// factor per axis, over a range with a falloff, unless its range is
// unlimited.
class FCOLLADA_EXPORT FCDForceDrag : public FCDForceTyped {
    FU_DECLARE_OBJECT_TYPE(FCDForceDrag)
public:
    // The bit of the object's flag word that marks an unlimited range.
    static constexpr uint32_t FLAG_UNLIMITED_RANGE = 0x04;

    explicit FCDForceDrag(FCDocument* document);

    Type GetForceType() const override { return DRAG; }
    FCDParameterAnimatableFloat& GetStartTime() { return m_startTime; }
    FCDParameterAnimatableFloat& GetEndTime() { return m_endTime; }
    FCDParameterAnimatableVector3& GetDampingFactor() { return m_dampingFactor; }
    FCDParameterAnimatableVector3& GetDampingRange() { return m_dampingRange; }
    FCDParameterAnimatableVector3& GetDampingFalloff() { return m_dampingFalloff; }
    bool IsUnlimitedRange() const { return (GetFlags() & FLAG_UNLIMITED_RANGE) != 0; }
    void SetUnlimitedRange(bool unlimited);

private:
    FCDParameterAnimatableFloat m_startTime, m_endTime;
    FCDParameterAnimatableVector3 m_dampingFactor, m_dampingRange, m_dampingFalloff;
};
