/*
 * Sorts the techniques of an extra by their profile name: three known names are read as further
 * shading model parameters, the rest as generic data.
 */
#include "faseffectstandardextra.h"

#include <cstring>

#include "fasattributes.h"
#include "faseffectstandardprogram.h"
#include "fasextratechnique.h"
#include "fcdeffectstandard.h"
#include "fcdetype.h"
#include "fcdextra.h"

bool FASEffectStandardExtra::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "technique") != 0)
        return true;
    const std::string profileName = FindAttributeText(attributes, "profile");
    if (profileName == "FCOLLADA" || profileName == "MAYA" || profileName == "MAX3D") {
        // False keeps this second program from applying defaults, which would overwrite the
        // transparency and reflection values read from the shading model.
        PushChild(new FASEffectStandardProgram(GetImportDocument(), m_profile, false));
        return true;
    }
    FCDETechnique* technique = m_profile->GetExtra()->GetDefaultType()->AddTechnique(profileName);
    PushChild(new FASExtraTechnique(GetImportDocument(), technique));
    return true;
}
