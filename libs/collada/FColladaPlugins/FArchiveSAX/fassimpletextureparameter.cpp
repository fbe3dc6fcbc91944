/*
 * Adds a texture to the profile's channel for each texture child and lets a FASTexture fill it;
 * HasTextures then asks the same channel for its count.
 */
#include "fassimpletextureparameter.h"

#include <cstring>

#include "fastexture.h"
#include "fcdeffectstandard.h"

bool FASSimpleTextureParameter::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "texture") == 0) {
        FCDTexture* texture = m_profile->AddTexture(FCDEffectStandard::TextureChannel(m_channel));
        PushChild(new FASTexture(GetImportDocument(), texture));
    }
    return true;
}

bool FASSimpleTextureParameter::HasTextures() const
{
    return m_profile->GetTextureCount(FCDEffectStandard::TextureChannel(m_channel)) > 0;
}
