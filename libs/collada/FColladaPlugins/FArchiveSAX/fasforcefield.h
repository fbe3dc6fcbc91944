#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDForceField;

// Reads a force field: the entity data, its force from the kit's own
// technique, and techniques of other profiles kept as node trees in its
// information extra.
class OXACOLLADA_EXPORT FASForceField : public FASEntity {
public:
    FASForceField(FASImportDocument& importDocument, FCDForceField* forceField);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDForceField* m_forceField;
};
