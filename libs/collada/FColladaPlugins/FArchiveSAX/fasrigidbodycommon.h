#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDPhysicsRigidBodyParameters;

// Reads the common technique of a rigid body. After the file was read it
// binds the material named by URL and works out what the file left to the
// shapes: mass and density when a density was given, inertia when none was.
class OXACOLLADA_EXPORT FASRigidBodyCommon : public FASPostProcessed<FASDocObject> {
public:
    FASRigidBodyCommon(FASImportDocument& importDocument, FCDPhysicsRigidBodyParameters& parameters);

    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    void TakeMassFromShapes();
    void ComputeInertiaFromShapes();

    FCDPhysicsRigidBodyParameters& m_parameters;
    std::string m_materialUrl;
    bool m_densityGiven = false;
    bool m_computeInertia = true;
};
