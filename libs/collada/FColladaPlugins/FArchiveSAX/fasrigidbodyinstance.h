#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDPhysicsRigidBodyInstance;

// Reads an instance of a rigid body within a physics model instance: the
// body by its sid in the instantiated model, the scene node it moves and its
// own common technique, which it must have. Body and node are looked up once
// the whole file was read.
class OXACOLLADA_EXPORT FASRigidBodyInstance : public FASEntityInstance {
public:
    FASRigidBodyInstance(FASImportDocument& importDocument, FCDPhysicsRigidBodyInstance* instance);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;
    // False when the instance is not held by an instance of a physics model.
    bool PostProcess() override;

private:
    FCDPhysicsRigidBodyInstance* m_instance;
    std::string m_body;
    std::string m_target;
    bool m_commonSeen = false;
};
