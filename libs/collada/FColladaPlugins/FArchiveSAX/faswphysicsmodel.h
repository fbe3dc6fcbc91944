#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDPhysicsModel;

// Writes a physics model with its rigid bodies, rigid constraints and the
// instances of other models it is made of.
class OXACOLLADA_EXPORT FASWPhysicsModel : public FASWEntity {
public:
    FASWPhysicsModel(FASExportDocument& exportDocument, FCDPhysicsModel* model);

    void Write() override;

private:
    FCDPhysicsModel* m_model;
};
