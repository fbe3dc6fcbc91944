#pragma once

#include "OxaCollada_export.h"
#include "faswdocobject.h"

class FCDPhysicsMaterialBinding;
class FCDPhysicsRigidBodyParameters;
class FCDPhysicsShape;

// Writes the content of a rigid body's common technique: its values, mass
// frame, material and shapes. The inertia goes out only when it is accurate;
// the body's density never does, as the reader takes it from the shapes.
class OXACOLLADA_EXPORT FASWRigidBodyCommon : public FASWDocObject {
public:
    FASWRigidBodyCommon(FASExportDocument& exportDocument, FCDPhysicsRigidBodyParameters& parameters)
        : FASWDocObject(exportDocument), m_parameters(parameters)
    {
    }

    void Write() override;

private:
    void WriteMaterial(const FCDPhysicsMaterialBinding& binding);
    void WriteShape(const FCDPhysicsShape& shape);

    FCDPhysicsRigidBodyParameters& m_parameters;
};
