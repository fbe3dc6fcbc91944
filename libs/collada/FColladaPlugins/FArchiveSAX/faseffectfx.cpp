/*
 * Adds a technique or code to the profile as its element starts and leaves other children to
 * FASEffectProfile. The platform is set only when the attribute is present.
 */
#include "faseffectfx.h"

#include <cstring>

#include "fasattributes.h"
#include "faseffectcode.h"
#include "faseffecttechnique.h"
#include "fcdeffectprofilefx.h"

FASEffectFX::FASEffectFX(FASImportDocument& importDocument, FCDEffectProfileFX* profile)
    : FASEffectProfile(importDocument, profile), m_profile(profile)
{
}

bool FASEffectFX::BeginElement(const char*, const char** attributes)
{
    if (const char* platform = FindAttribute(attributes, "platform"))
        m_profile->SetPlatform(platform);
    return true;
}

bool FASEffectFX::ChildElement(const char* name, const char** attributes)
{
    // Both "code" and "include" start out as CODE here; FASEffectCode::BeginElement then sets the
    // type that fits the element name.
    if (std::strcmp(name, "technique") == 0)
        PushChild(new FASEffectTechnique(GetImportDocument(), m_profile->AddTechnique()));
    else if (FASEffectCode::IsCodeElement(name))
        PushChild(new FASEffectCode(GetImportDocument(), m_profile->GetCodes().Add(FCDEffectCode::CODE)));
    else
        return FASEffectProfile::ChildElement(name, attributes);
    return true;
}
