/*
 * Sends each child of an effect to a handler of its own, creating the profile in the effect first
 * so that the handler has something to fill. Extra and asset go to FASEntity.
 */
#include "faseffect.h"

#include <cstring>

#include "fascodes.h"
#include "faseffectfx.h"
#include "faseffectparameter.h"
#include "faseffectprofile.h"
#include "faseffectstandard.h"
#include "fcdeffect.h"
#include "fcdeffectprofilefx.h"
#include "fcdeffectstandard.h"
#include "fuerror.h"

FASEffect::FASEffect(FASImportDocument& importDocument, FCDEffect* effect) : FASEntity(importDocument, effect), m_effect(effect)
{
}

bool FASEffect::BeginElement(const char* name, const char** attributes)
{
    CheckElementName(name, "effect", FASCode::UNKNOWN_EFFECT_ELEMENT);
    return FASEntity::BeginElement(name, attributes);
}

bool FASEffect::ChildElement(const char* name, const char** attributes)
{
    // Indexed by profile type in the loop below, so each name must stand at the position equal to
    // its FCDEffectProfile value.
    static const char* const FX_PROFILES[] = {"profile_CG", "profile_HLSL", "profile_GLSL", "profile_GLES"};
    if (std::strcmp(name, "image") == 0) {
        PushChild(FASEffectProfile::MakeImageReader(GetImportDocument()));
    } else if (std::strcmp(name, "newparam") == 0 || std::strcmp(name, "setparam") == 0) {
        PushChild(new FASEffectParameter(GetImportDocument(), &m_effect->GetParameters()));
    } else if (std::strcmp(name, "extra") == 0 || std::strcmp(name, "asset") == 0) {
        FASEntity::ChildElement(name, attributes);
    } else if (std::strcmp(name, "profile_COMMON") == 0) {
        // The cast relies on AddProfile making an FCDEffectStandard for COMMON; the one below
        // likewise needs an FCDEffectProfileFX for each type from CG to GLES.
        auto* profile = static_cast<FCDEffectStandard*>(m_effect->AddProfile(FCDEffectProfile::COMMON));
        PushChild(new FASEffectStandard(GetImportDocument(), profile));
    } else {
        for (int type = FCDEffectProfile::CG; type <= FCDEffectProfile::GLES; ++type)
            if (std::strcmp(name, FX_PROFILES[type]) == 0) {
                auto* profile = static_cast<FCDEffectProfileFX*>(m_effect->AddProfile(type));
                PushChild(new FASEffectFX(GetImportDocument(), profile));
                return true;
            }
        // Reached only when no name matched. Returning true without pushing a child lets reading
        // go on past the profile.
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_PROFILE, GetLineNumber());
    }
    return true;
}
