#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDMaterial;

// Writes a material: its effect instance with the effect's URL relative to
// the document, the technique hints and the parameter values for the
// effect, or the URL "#" alone when the effect is missing.
class OXACOLLADA_EXPORT FASWMaterial : public FASWEntity {
public:
    FASWMaterial(FASExportDocument& exportDocument, FCDMaterial* material);

    void Write() override;

private:
    FCDMaterial* m_material;
};
