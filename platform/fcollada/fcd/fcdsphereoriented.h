/*
 * Declares an emitter object that holds four animatable limits, a minimum and a maximum for each
 * of two angles.
 */
#pragma once

#include "fcdemitterobject.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"

// Particles oriented at random within roll and yaw limits (degrees), 0 to 360 when new.
class FCOLLADA_EXPORT FCDSphereOriented : public FCDEmitterObject {
    FU_DECLARE_OBJECT_TYPE(FCDSphereOriented)
public:
    explicit FCDSphereOriented(FCDocument* document);

    Type GetOrientationType() const override { return SPHERE; }
    // The limits are separate parameters: setting one through its reference leaves the other three
    // unchanged.
    FCDParameterAnimatableFloat& GetRollMin() { return m_rollMin; }
    FCDParameterAnimatableFloat& GetRollMax() { return m_rollMax; }
    FCDParameterAnimatableFloat& GetYawMin() { return m_yawMin; }
    FCDParameterAnimatableFloat& GetYawMax() { return m_yawMax; }

private:
    // Members are constructed in this order, which the constructor's initializer list follows.
    FCDParameterAnimatableFloat m_rollMin;
    FCDParameterAnimatableFloat m_rollMax;
    FCDParameterAnimatableFloat m_yawMin;
    FCDParameterAnimatableFloat m_yawMax;
};
