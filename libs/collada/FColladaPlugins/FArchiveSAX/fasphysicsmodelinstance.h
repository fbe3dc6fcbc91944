#pragma once

#include "OxaCollada_export.h"
#include "fasentityinstance.h"

class FCDPhysicsModel;
class FCDPhysicsModelInstance;

// Reads an instance of a physics model, in a physics scene or in another
// model: the instances of the model's rigid bodies and constraints it sets
// up and of the force fields acting on it. A model cannot be made of itself:
// an instance in a model that names that model, or one made of it, is
// reported and left without its model.
class OXACOLLADA_EXPORT FASPhysicsModelInstance : public FASEntityInstance {
public:
    // The holder is the model the instance is part of; null in a scene.
    FASPhysicsModelInstance(FASImportDocument& importDocument, FCDPhysicsModelInstance* instance,
                            FCDPhysicsModel* holder = nullptr);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    FCDPhysicsModelInstance* m_instance;
    FCDPhysicsModel* m_holder;
};
