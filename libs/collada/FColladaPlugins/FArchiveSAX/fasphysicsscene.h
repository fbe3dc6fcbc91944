#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDPhysicsScene;

// Reads a physics scene: its force-field and physics model instances and,
// in its common technique, its gravity and time step.
class OXACOLLADA_EXPORT FASPhysicsScene : public FASEntity {
public:
    FASPhysicsScene(FASImportDocument& importDocument, FCDPhysicsScene* scene);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsScene* m_scene;
};
