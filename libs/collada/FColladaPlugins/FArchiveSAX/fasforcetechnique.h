#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDForceField;

// Reads the kit's technique of a force field: a new force of the kind its
// child names, in place of any other.
class OXACOLLADA_EXPORT FASForceTechnique : public FASDocObject {
public:
    FASForceTechnique(FASImportDocument& importDocument, FCDForceField* forceField)
        : FASDocObject(importDocument), m_forceField(forceField)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDForceField* m_forceField;
};
