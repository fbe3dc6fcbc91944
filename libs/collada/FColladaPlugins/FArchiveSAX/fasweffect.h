#pragma once

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDEffect;
class FCDEffectCode;
class FCDEffectParameter;
class FCDEffectParameterContainer;
class FCDEffectPass;
class FCDEffectPassShader;
class FCDEffectPassState;
class FCDEffectProfile;
class FCDEffectProfileFX;
class FCDEffectStandard;
class FCDEffectTechnique;
class FCDTexture;

// Writes an "effect": its parameters and its profiles, the common one as a
// shading model with its channels and an FCOLLADA extra for what the model
// cannot say, the shader-language ones with codes, techniques and passes.
class OXACOLLADA_EXPORT FASWEffect : public FASWEntity {
public:
    FASWEffect(FASExportDocument& exportDocument, FCDEffect* effect);

    void Write() override;

private:
    void WriteParameters(FCDEffectParameterContainer& parameters);
    void OpenProfile(FCDEffectProfile* profile);
    void WriteStandard(FCDEffectStandard* profile);
    // A shading channel: its textures when the texture channel (-1: none)
    // has any, else the parameter (null: none) as a value or a reference.
    void WriteChannel(FCDEffectStandard* profile, const char* element, FCDEffectParameter* parameter, int textureChannel,
                      const char* valueElement);
    void WriteTexture(FCDTexture* texture);
    void WriteProfileFX(FCDEffectProfileFX* profile);
    void WriteCode(FCDEffectCode* code);
    void WriteTechnique(FCDEffectTechnique* technique);
    void WritePass(FCDEffectPass* pass);
    void WriteShader(FCDEffectPassShader* shader);
    void WriteRenderState(FCDEffectPassState* state);

    FCDEffect* m_effect;
};
