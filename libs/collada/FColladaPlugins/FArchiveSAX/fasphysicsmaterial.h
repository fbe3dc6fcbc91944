#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDPhysicsMaterial;

// Reads a physics material, from its library or inline in a rigid body or a
// shape. Its values are in its common technique, which it must have.
class OXACOLLADA_EXPORT FASPhysicsMaterial : public FASEntity {
public:
    FASPhysicsMaterial(FASImportDocument& importDocument, FCDPhysicsMaterial* material);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    FCDPhysicsMaterial* m_material;
    bool m_commonSeen = false;
};
