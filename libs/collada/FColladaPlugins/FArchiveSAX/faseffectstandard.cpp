/*
 * Adds the common profile's technique to the children that the base reader handles.
 */
#include "faseffectstandard.h"

#include <cstring>

#include "faseffectstandardcommon.h"
#include "fcdeffectstandard.h"

// The profile is kept here a second time under its own type, because the base holds it only as an
// FCDEffectProfile.
FASEffectStandard::FASEffectStandard(FASImportDocument& importDocument, FCDEffectStandard* profile)
    : FASEffectProfile(importDocument, profile), m_profile(profile)
{
}

bool FASEffectStandard::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "technique") == 0) {
        PushChild(new FASEffectStandardCommon(GetImportDocument(), m_profile));
        return true;
    }
    // Whatever is not a technique goes to the base, which handles parameters, images and extras.
    return FASEffectProfile::ChildElement(name, attributes);
}
