#pragma once

#include "OxaCollada_export.h"
#include "faswentityinstance.h"

class FCDPhysicsModelInstance;

// Writes an instance of a physics model with the instances it holds: force
// fields first, then rigid bodies, then rigid constraints, as the file's
// element order asks, each group in stored order.
class OXACOLLADA_EXPORT FASWModelInstance : public FASWEntityInstance {
public:
    FASWModelInstance(FASExportDocument& exportDocument, FCDPhysicsModelInstance* instance);

    void Write() override;

private:
    FCDPhysicsModelInstance* m_instance;
};
