#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDPhysicsRigidBody;

// Writes a rigid body. Its id goes out as its sid, which the reader keeps as
// its id; it has no id attribute of its own.
class OXACOLLADA_EXPORT FASWRigidBody : public FASWEntity {
public:
    FASWRigidBody(FASExportDocument& exportDocument, FCDPhysicsRigidBody* body);

    void Write() override;

private:
    FCDPhysicsRigidBody* m_body;
};
