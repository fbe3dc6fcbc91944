/*
 * Hands "technique_common" to a FASCameraCommon that fills the same camera, skips "technique" and
 * "extra" silently and warns of other elements.
 */
#include "fasoptics.h"

#include <cstring>

#include "fascameracommon.h"
#include "fascodes.h"
#include "fuerror.h"

bool FASOptics::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "technique_common") == 0)
        PushChild(new FASCameraCommon(GetImportDocument(), m_camera));
    else if (std::strcmp(name, "technique") != 0 && std::strcmp(name, "extra") != 0)
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}
