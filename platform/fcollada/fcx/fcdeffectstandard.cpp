/*
 * Gives the common profile its default values, manages its texture lists and works out its
 * opacity. The constructor makes one parameter per colour and factor slot, and the destructor
 * releases them after emptying the texture lists.
 */
#include "fcdeffectstandard.h"

#include "fcdtexture.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectStandard, FCDEffectProfile)

FCDEffectStandard::FCDEffectStandard(FCDocument* document, FCDEffect* parent) : FCDEffectProfile(document, parent)
{
    const FMVector4 black(0, 0, 0, 1);
    // The order must match ColorSlot: the third entry is diffuse and the last is translucency.
    const FMVector4 colors[] = {black, black, FMVector4(0.5f, 0.5f, 0.5f, 1), black, black, FMVector4(1, 1, 1, 1)};
    for (size_t i = 0; i < 6; ++i) {
        m_colors[i] = new FCDEffectParameterColor4(document);
        m_colors[i]->SetValue(colors[i]);
    }
    // The order must match FloatSlot, so 20 lands in the shininess slot and 0 in the reflectivity
    // factor.
    const float floats[] = {1.0f, 20.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < 6; ++i) {
        m_floats[i] = new FCDEffectParameterFloat(document);
        m_floats[i]->SetValue(floats[i]);
    }
}

FCDEffectStandard::~FCDEffectStandard()
{
    for (auto& list : m_textures)
        list.clear();
    for (FCDEffectParameterColor4* color : m_colors)
        color->Release();
    for (FCDEffectParameterFloat* factor : m_floats)
        factor->Release();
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
    const FMVector4& colour = m_colors[TRANSLUCENCY_COLOR]->GetValue().Get();
    const float factor = m_floats[TRANSLUCENCY_FACTOR]->GetValue().Get();
    if (m_transparencyMode == A_ONE)
        return colour.w * factor;
    // The factor scales the mean before the subtraction: colour (0.2, 0.4, 0.6) with factor 0.5
    // gives 1 - 0.4 * 0.5 = 0.8. The result is not clamped.
    return 1.0f - (colour.x + colour.y + colour.z) / 3.0f * factor;
}
