#include "fcdeffectstandard.h"

#include "fcdtexture.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectStandard, FCDEffectProfile)

FCDEffectStandard::FCDEffectStandard(FCDocument* document, FCDEffect* parent)
    : FCDEffectProfile(document, parent), m_emission(this, FMVector4(0, 0, 0, 1)), m_ambient(this, FMVector4(0, 0, 0, 1)),
      m_diffuse(this, FMVector4(0.5f, 0.5f, 0.5f, 1)), m_specular(this, FMVector4(0, 0, 0, 1)),
      m_reflectivity(this, FMVector4(0, 0, 0, 1)), m_translucency(this, FMVector4(1, 1, 1, 1)), m_emissionFactor(this, 1.0f),
      m_shininess(this, 20.0f), m_reflectivityFactor(this, 0.0f), m_translucencyFactor(this, 1.0f),
      m_indexOfRefraction(this, 1.0f), m_specularFactor(this, 1.0f)
{
}

FCDEffectStandard::~FCDEffectStandard()
{
    for (auto& list : m_textures)
        list.clear();
}

void FCDEffectStandard::SetLightingType(LightingType type)
{
    m_lightingType = type;
    SetDirtyFlag();
}

void FCDEffectStandard::SetTransparencyMode(TransparencyMode mode)
{
    m_transparencyMode = mode;
    SetDirtyFlag();
}

void FCDEffectStandard::SetIsEmissionFactor(bool on)
{
    m_emissionFactorFlag = on;
    SetDirtyFlag();
}

void FCDEffectStandard::SetReflective(bool on)
{
    m_reflective = on;
    SetDirtyFlag();
}

void FCDEffectStandard::SetRefractive(bool on)
{
    m_refractive = on;
    SetDirtyFlag();
}

size_t FCDEffectStandard::GetTextureCount(TextureChannel channel) const
{
    return channel < CHANNEL_COUNT ? m_textures[channel].size() : 0;
}

FCDTexture* FCDEffectStandard::GetTexture(TextureChannel channel, size_t index) const
{
    return channel < CHANNEL_COUNT ? m_textures[channel].at(index) : nullptr;
}

FCDTexture* FCDEffectStandard::AddTexture(TextureChannel channel)
{
    if (channel >= CHANNEL_COUNT)
        return nullptr;
    SetDirtyFlag();
    return m_textures[channel].add(new FCDTexture(GetDocument(), this));
}

float FCDEffectStandard::GetOpacity() const
{
    const FMVector4& colour = m_translucency.Get();
    const float factor = m_translucencyFactor.Get();
    if (m_transparencyMode == A_ONE)
        return colour.w * factor;
    return 1.0f - (colour.x + colour.y + colour.z) / 3.0f * factor;
}
