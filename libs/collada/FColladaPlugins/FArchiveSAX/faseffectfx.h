#pragma once

#include "OxaCollada_export.h"
#include "faseffectprofile.h"

class FCDEffectProfileFX;

// Reads a shader-language profile: platform, codes, techniques and what
// every profile holds.
class OXACOLLADA_EXPORT FASEffectFX : public FASEffectProfile {
public:
    FASEffectFX(FASImportDocument& importDocument, FCDEffectProfileFX* profile);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDEffectProfileFX* m_profile;
};
