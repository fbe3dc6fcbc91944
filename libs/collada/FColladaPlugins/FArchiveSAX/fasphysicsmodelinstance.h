#pragma once

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDPhysicsModelInstance;

// Reads an instance of a physics model, in a physics scene or in another
// model: the instances of the model's rigid bodies and constraints it sets
// up and of the force fields acting on it.
class OXACOLLADA_EXPORT FASPhysicsModelInstance : public FASEntityInstance {
public:
    FASPhysicsModelInstance(FASImportDocument& importDocument, FCDPhysicsModelInstance* instance);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsModelInstance* m_instance;
};
