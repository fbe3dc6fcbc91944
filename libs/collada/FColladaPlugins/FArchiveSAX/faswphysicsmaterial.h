#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDPhysicsMaterial;

// Writes a physics material, of the library or owned by a rigid body or a
// shape: its frictions and restitution in its common technique.
class OXACOLLADA_EXPORT FASWPhysicsMaterial : public FASWEntity {
public:
    FASWPhysicsMaterial(FASExportDocument& exportDocument, FCDPhysicsMaterial* material);

    void Write() override;

private:
    FCDPhysicsMaterial* m_material;
};
