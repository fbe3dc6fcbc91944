#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDPhysicsScene;

// Reads the common technique of a physics scene: gravity and time step.
// Other children are skipped.
class OXACOLLADA_EXPORT FASPhysicsSceneCommon : public FASDocObject {
public:
    FASPhysicsSceneCommon(FASImportDocument& importDocument, FCDPhysicsScene* scene)
        : FASDocObject(importDocument), m_scene(scene)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsScene* m_scene;
};
