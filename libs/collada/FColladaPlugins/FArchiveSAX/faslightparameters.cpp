/*
 * Reads the values inside a light type element, each through a child handler bound directly to the
 * light's member, and converts the attenuation factors once they are all in. The same names are
 * accepted for every light type, so a falloff_angle below a point light is stored too.
 */
#include "faslightparameters.h"

#include <cstring>
#include <limits>
#include <utility>

#include "fascodes.h"
#include "fasprimitiveanimatable.h"
#include "fcdlight.h"
#include "fuerror.h"

bool FASLightParameters::ChildElement(const char* name, const char**)
{
    FCDLight& light = *m_light;
    if (std::strcmp(name, "color") == 0) {
        PushChild(new FASPrimitiveAnimatable<FMVector3, 1>(GetImportDocument(), light.GetColor()));
        return true;
    }
    const std::pair<const char*, FCDParameterAnimatableFloat*> members[] = {
        {"constant_attenuation", &light.GetConstantAttenuationFactor()},
        {"linear_attenuation", &light.GetLinearAttenuationFactor()},
        {"quadratic_attenuation", &light.GetQuadraticAttenuationFactor()},
        {"falloff_exponent", &light.GetFallOffExponent()},
        {"falloff_angle", &light.GetFallOffAngle()},
    };
    for (const auto& member : members) {
        if (std::strcmp(name, member.first) == 0) {
            PushChild(new FASPrimitiveAnimatable<float, 0>(GetImportDocument(), *member.second));
            return true;
        }
    }
    FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_LIGHT_PARAMETER, GetLineNumber());
    return true;
}

bool FASLightParameters::EndElement()
{
    // This must wait for the end, when the child handlers have written their values. A factor of
    // 0.5 becomes 2, 0 becomes infinity, and 1 or 4 stays. Factors the element did not mention are
    // converted as well, from the value the light already holds.
    for (FCDParameterAnimatableFloat* factor : {&m_light->GetConstantAttenuationFactor(), &m_light->GetLinearAttenuationFactor(),
                                                &m_light->GetQuadraticAttenuationFactor()}) {
        const float value = factor->Get();
        // Zero is handled apart so that a negative zero also gives positive infinity instead of a
        // division by zero.
        if (value < 1.0f)
            factor->Set(value == 0.0f ? std::numeric_limits<float>::infinity() : 1.0f / value);
    }
    return true;
}
