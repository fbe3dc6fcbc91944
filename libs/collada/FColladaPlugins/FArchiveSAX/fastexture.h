#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "faspostprocessed.h"

class FCDTexture;

// Reads a "texture" of a shading channel. After the whole document its
// name is looked up as a sampler of the profile, then of the effect, and
// last as an image, which gets a surface and sampler of its own.
class OXACOLLADA_EXPORT FASTexture : public FASPostProcessed<FASDocObject> {
public:
    FASTexture(FASImportDocument& importDocument, FCDTexture* texture);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool PostProcess() override;

private:
    FCDTexture* m_texture;
    std::string m_name;
};
