#pragma once

#include <cstddef>

#include "fcdeffectprofile.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDTexture;

// The common profile: a lighting model with six colours, six factors and a
// texture list per texture channel. A new one is a Lambert model with black
// emission, ambient and specular, a diffuse of 0.5 grey, opaque (A_ONE,
// transparent colour white, transparency 1), shininess 20 and index of
// refraction 1.
class FCOLLADA_EXPORT FCDEffectStandard : public FCDEffectProfile {
    FU_DECLARE_OBJECT_TYPE(FCDEffectStandard)
public:
    enum LightingType { CONSTANT = 0, LAMBERT, PHONG, BLINN, UNKNOWN };
    enum TransparencyMode { A_ONE = 0, RGB_ZERO };
    // The texture channels, one list each.
    enum TextureChannel {
        AMBIENT = 0,
        BUMP,
        DIFFUSE,
        DISPLACEMENT,
        EMISSION,
        FILTER,
        REFLECTION,
        REFRACTION,
        SHININESS,
        SPECULAR,
        SPECULAR_LEVEL,
        TRANSPARENT,
        CHANNEL_COUNT
    };

    FCDEffectStandard(FCDocument* document, FCDEffect* parent);
    ~FCDEffectStandard() override;

    ProfileType GetType() const override { return COMMON; }

    LightingType GetLightingType() const { return m_lightingType; }
    void SetLightingType(LightingType type);
    TransparencyMode GetTransparencyMode() const { return m_transparencyMode; }
    void SetTransparencyMode(TransparencyMode mode);
    bool IsEmissionFactor() const { return m_emissionFactorFlag; }
    void SetIsEmissionFactor(bool on);
    bool IsReflective() const { return m_reflective; }
    void SetReflective(bool on);
    bool IsRefractive() const { return m_refractive; }
    void SetRefractive(bool on);

    FCDParameterAnimatableColor4& GetEmissionColor() { return m_emission; }
    FCDParameterAnimatableColor4& GetAmbientColor() { return m_ambient; }
    FCDParameterAnimatableColor4& GetDiffuseColor() { return m_diffuse; }
    FCDParameterAnimatableColor4& GetSpecularColor() { return m_specular; }
    FCDParameterAnimatableColor4& GetReflectivityColor() { return m_reflectivity; }
    FCDParameterAnimatableColor4& GetTranslucencyColor() { return m_translucency; }
    FCDParameterAnimatableFloat& GetEmissionFactor() { return m_emissionFactor; }
    FCDParameterAnimatableFloat& GetShininess() { return m_shininess; }
    FCDParameterAnimatableFloat& GetReflectivityFactor() { return m_reflectivityFactor; }
    FCDParameterAnimatableFloat& GetTranslucencyFactor() { return m_translucencyFactor; }
    FCDParameterAnimatableFloat& GetIndexOfRefraction() { return m_indexOfRefraction; }
    FCDParameterAnimatableFloat& GetSpecularFactor() { return m_specularFactor; }

    size_t GetTextureCount(TextureChannel channel) const;
    FCDTexture* GetTexture(TextureChannel channel, size_t index) const;
    FCDTexture* AddTexture(TextureChannel channel);

    // How opaque the surface is: A_ONE takes the translucency colour's alpha
    // times the factor, RGB_ZERO one minus the colour's mean times the factor.
    float GetOpacity() const;

private:
    LightingType m_lightingType = LAMBERT;
    TransparencyMode m_transparencyMode = A_ONE;
    bool m_emissionFactorFlag = false, m_reflective = false, m_refractive = false;
    FCDParameterAnimatableColor4 m_emission, m_ambient, m_diffuse, m_specular, m_reflectivity, m_translucency;
    FCDParameterAnimatableFloat m_emissionFactor, m_shininess, m_reflectivityFactor, m_translucencyFactor, m_indexOfRefraction,
        m_specularFactor;
    FUObjectContainer<FCDTexture> m_textures[CHANNEL_COUNT];
};
