#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDPhysicsScene;

// Writes a physics scene: its force-field instances, its physics model
// instances, then gravity and time step in its common technique.
class OXACOLLADA_EXPORT FASWPhysicsScene : public FASWEntity {
public:
    FASWPhysicsScene(FASExportDocument& exportDocument, FCDPhysicsScene* scene);

    void Write() override;

private:
    FCDPhysicsScene* m_scene;
};
