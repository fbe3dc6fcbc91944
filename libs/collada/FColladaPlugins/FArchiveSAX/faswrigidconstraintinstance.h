#pragma once

#include "OxaCollada_export.h"
#include "faswentityinstance.h"

class FCDPhysicsRigidConstraintInstance;

// Writes an instance of a rigid constraint, naming the constraint by its sid
// instead of a url.
class OXACOLLADA_EXPORT FASWRigidConstraintInstance : public FASWEntityInstance {
public:
    FASWRigidConstraintInstance(FASExportDocument& exportDocument, FCDPhysicsRigidConstraintInstance* instance);

    void Write() override;

private:
    FCDPhysicsRigidConstraintInstance* m_instance;
};
