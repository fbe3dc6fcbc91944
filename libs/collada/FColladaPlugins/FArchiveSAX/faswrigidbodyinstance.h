#pragma once

#include "OxaCollada_export.h"
#include "faswentityinstance.h"

class FCDPhysicsRigidBodyInstance;

// Writes an instance of a rigid body: the body by its sid and the node it
// moves instead of a url, and always a common technique with the starting
// velocities and the instance's own values.
class OXACOLLADA_EXPORT FASWRigidBodyInstance : public FASWEntityInstance {
public:
    FASWRigidBodyInstance(FASExportDocument& exportDocument, FCDPhysicsRigidBodyInstance* instance);

    void Write() override;

private:
    FCDPhysicsRigidBodyInstance* m_instance;
};
