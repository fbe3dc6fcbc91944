/*
 * Finds and creates the profiles of an effect. Creation goes through the lookup first, which is
 * what keeps each type unique.
 */
#include "fcdeffect.h"

#include "fcdeffectprofilefx.h"
#include "fcdeffectstandard.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffect, FCDEntity)

FCDEffect::FCDEffect(FCDocument* document) : FCDEntity(document), m_parameters(document) {}

FCDEffect::~FCDEffect()
{
    // Members are destroyed in reverse order, so without this the parameters would go before the
    // profiles. Clearing here removes the profiles while the rest of the effect is still whole.
    m_profiles.clear();
}

FCDEffectProfile* FCDEffect::FindProfile(FCDEffectProfile::ProfileType type) const
{
    for (FCDEffectProfile* profile : m_profiles)
        if (profile->GetType() == type)
            return profile;
    return nullptr;
}

FCDEffectProfile* FCDEffect::AddProfile(int type)
{
    // The number is checked before the cast; this relies on CG and COMMON being the lowest and
    // highest profile types.
    if (type < FCDEffectProfile::CG || type > FCDEffectProfile::COMMON)
        return nullptr;
    const auto profileType = FCDEffectProfile::ProfileType(type);
    // Asking again for a present type changes nothing, so the dirty flag is left alone.
    if (FCDEffectProfile* existing = FindProfile(profileType))
        return existing;
    SetDirtyFlag();
    if (profileType == FCDEffectProfile::COMMON)
        return m_profiles.add(new FCDEffectStandard(GetDocument(), this));
    return m_profiles.add(new FCDEffectProfileFX(GetDocument(), this, profileType));
}
