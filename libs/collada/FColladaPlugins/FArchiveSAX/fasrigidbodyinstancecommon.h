#pragma once

#include "OxaCollada_export.h"
#include "fasrigidbodycommon.h"
#include "fmvector3.h"

class FCDPhysicsRigidBodyInstance;

// Reads the common technique of a rigid body instance: the instance's own
// values as for a rigid body, and its starting velocity and angular
// velocity, (0,0,0) when not given.
class OXACOLLADA_EXPORT FASRigidBodyInstanceCommon : public FASRigidBodyCommon {
public:
    FASRigidBodyInstanceCommon(FASImportDocument& importDocument, FCDPhysicsRigidBodyInstance* instance);

    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDPhysicsRigidBodyInstance* m_instance;
    FMVector3 m_velocity;
    FMVector3 m_angularVelocity;
};
