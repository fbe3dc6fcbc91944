#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDPhysicsRigidBodyParameters;

// Reads the mass frame of a rigid body: its translation and rotation.
class OXACOLLADA_EXPORT FASMassFrame : public FASDocObject {
public:
    FASMassFrame(FASImportDocument& importDocument, FCDPhysicsRigidBodyParameters& parameters)
        : FASDocObject(importDocument), m_parameters(parameters)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsRigidBodyParameters& m_parameters;
};
