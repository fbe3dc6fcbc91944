#pragma once

#include <cstddef>

#include "fcdeffectparametert.h"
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
    void SetLightingType(LightingType type) { SetField(m_lightingType, type); }
    TransparencyMode GetTransparencyMode() const { return m_transparencyMode; }
    void SetTransparencyMode(TransparencyMode mode) { SetField(m_transparencyMode, mode); }
    bool IsEmissionFactor() const { return m_emissionFactorFlag; }
    void SetIsEmissionFactor(bool on) { SetField(m_emissionFactorFlag, on); }
    bool IsReflective() const { return m_reflective; }
    void SetReflective(bool on) { SetField(m_reflective, on); }
    bool IsRefractive() const { return m_refractive; }
    void SetRefractive(bool on) { SetField(m_refractive, on); }

    // The channel values; each is a parameter of the profile (a constant,
    // or a referencer of a parameter by name) that is in no container.
    FCDEffectParameterColor4* GetEmissionColorParam() const { return m_colors[EMISSION_COLOR]; }
    FCDEffectParameterColor4* GetAmbientColorParam() const { return m_colors[AMBIENT_COLOR]; }
    FCDEffectParameterColor4* GetDiffuseColorParam() const { return m_colors[DIFFUSE_COLOR]; }
    FCDEffectParameterColor4* GetSpecularColorParam() const { return m_colors[SPECULAR_COLOR]; }
    FCDEffectParameterColor4* GetReflectivityColorParam() const { return m_colors[REFLECTIVITY_COLOR]; }
    FCDEffectParameterColor4* GetTranslucencyColorParam() const { return m_colors[TRANSLUCENCY_COLOR]; }
    FCDEffectParameterFloat* GetEmissionFactorParam() const { return m_floats[EMISSION_FACTOR]; }
    FCDEffectParameterFloat* GetShininessParam() const { return m_floats[SHININESS_VALUE]; }
    FCDEffectParameterFloat* GetReflectivityFactorParam() const { return m_floats[REFLECTIVITY_FACTOR]; }
    FCDEffectParameterFloat* GetTranslucencyFactorParam() const { return m_floats[TRANSLUCENCY_FACTOR]; }
    FCDEffectParameterFloat* GetIndexOfRefractionParam() const { return m_floats[INDEX_OF_REFRACTION]; }
    FCDEffectParameterFloat* GetSpecularFactorParam() const { return m_floats[SPECULAR_FACTOR]; }

    FCDParameterAnimatableColor4& GetEmissionColor() { return m_colors[EMISSION_COLOR]->GetValue(); }
    FCDParameterAnimatableColor4& GetAmbientColor() { return m_colors[AMBIENT_COLOR]->GetValue(); }
    FCDParameterAnimatableColor4& GetDiffuseColor() { return m_colors[DIFFUSE_COLOR]->GetValue(); }
    FCDParameterAnimatableColor4& GetSpecularColor() { return m_colors[SPECULAR_COLOR]->GetValue(); }
    FCDParameterAnimatableColor4& GetReflectivityColor() { return m_colors[REFLECTIVITY_COLOR]->GetValue(); }
    FCDParameterAnimatableColor4& GetTranslucencyColor() { return m_colors[TRANSLUCENCY_COLOR]->GetValue(); }
    FCDParameterAnimatableFloat& GetEmissionFactor() { return m_floats[EMISSION_FACTOR]->GetValue(); }
    FCDParameterAnimatableFloat& GetShininess() { return m_floats[SHININESS_VALUE]->GetValue(); }
    FCDParameterAnimatableFloat& GetReflectivityFactor() { return m_floats[REFLECTIVITY_FACTOR]->GetValue(); }
    FCDParameterAnimatableFloat& GetTranslucencyFactor() { return m_floats[TRANSLUCENCY_FACTOR]->GetValue(); }
    FCDParameterAnimatableFloat& GetIndexOfRefraction() { return m_floats[INDEX_OF_REFRACTION]->GetValue(); }
    FCDParameterAnimatableFloat& GetSpecularFactor() { return m_floats[SPECULAR_FACTOR]->GetValue(); }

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
    enum ColorSlot { EMISSION_COLOR = 0, AMBIENT_COLOR, DIFFUSE_COLOR, SPECULAR_COLOR, REFLECTIVITY_COLOR, TRANSLUCENCY_COLOR };
    enum FloatSlot {
        EMISSION_FACTOR = 0,
        SHININESS_VALUE,
        REFLECTIVITY_FACTOR,
        TRANSLUCENCY_FACTOR,
        INDEX_OF_REFRACTION,
        SPECULAR_FACTOR
    };
    FCDEffectParameterColor4* m_colors[6];
    FCDEffectParameterFloat* m_floats[6];
    FUObjectContainer<FCDTexture> m_textures[CHANNEL_COUNT];
};
