/*
 * Turns the name of the light type element into the light's type and hands the element's content
 * to the parameter reader.
 */
#include "faslightcommon.h"

#include <cstring>
#include <utility>

#include "fascodes.h"
#include "faslightparameters.h"
#include "fcdlight.h"
#include "fuerror.h"

bool FASLightCommon::ChildElement(const char* name, const char**)
{
    const std::pair<const char*, FCDLight::LightType> types[] = {
        {"ambient", FCDLight::AMBIENT},
        {"directional", FCDLight::DIRECTIONAL},
        {"point", FCDLight::POINT},
        {"spot", FCDLight::SPOT},
    };
    // The type is set before the parameters are read. An unknown name raises a warning, pushes no
    // handler and leaves the type as it was.
    for (const auto& type : types) {
        if (std::strcmp(name, type.first) == 0) {
            m_light->SetLightType(type.second);
            PushChild(new FASLightParameters(GetImportDocument(), m_light));
            return true;
        }
    }
    FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_LIGHT_TYPE, GetLineNumber());
    return true;
}
