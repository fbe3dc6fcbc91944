#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDPhysicsModel;

// Reads a physics model: its rigid bodies, rigid constraints and the
// instances of other models it is made of. An element of another name in
// its library fails the import.
class OXACOLLADA_EXPORT FASPhysicsModel : public FASEntity {
public:
    FASPhysicsModel(FASImportDocument& importDocument, FCDPhysicsModel* model);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDPhysicsModel* m_model;
};
