#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDPhysicsRigidBody;

// Reads a rigid body of a physics model. Its sid is kept as its id, and its
// values are in its common technique, which it must have.
class OXACOLLADA_EXPORT FASRigidBody : public FASEntity {
public:
    FASRigidBody(FASImportDocument& importDocument, FCDPhysicsRigidBody* body);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDPhysicsRigidBody* m_body;
    bool m_commonSeen = false;
};
