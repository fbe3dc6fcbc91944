#pragma once

#include "OxaCollada_export.h"
#include "fasentity.h"
#include "faspostprocessed.h"

class FCDMaterial;

// Reads a material element: its effect instance. The effect may come later
// in the file, so whether it exists is checked in PostProcess; the handler
// lives on the post-process list until then.
class OXACOLLADA_EXPORT FASMaterial : public FASPostProcessed<FASEntity> {
public:
    FASMaterial(FASImportDocument& importDocument, FCDMaterial* material);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    FCDMaterial* m_material;
};
