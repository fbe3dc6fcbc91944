#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDPhysicsRigidConstraintInstance;

// Reads an instance of a rigid constraint within a physics model instance;
// the constraint is looked up by its sid in the instantiated model once the
// whole file was read.
class OXACOLLADA_EXPORT FASRigidConstraintInstance : public FASEntityInstance {
public:
    FASRigidConstraintInstance(FASImportDocument& importDocument, FCDPhysicsRigidConstraintInstance* instance);

    bool BeginElement(const char* name, const char** attributes) override;
    // False when the instance is not held by an instance of a physics model.
    bool PostProcess() override;

private:
    FCDPhysicsRigidConstraintInstance* m_instance;
    std::string m_constraint;
};
