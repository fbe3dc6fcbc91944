/*
 * Writes a light by splitting its values between COLLADA elements and temporary nodes in the
 * light's extra. Write derives a few flags from the light type, and WriteValue uses them to send
 * each value one way or the other. The technique for the temporary nodes is made before any value
 * is written and passed along to each call that may need it.
 */
#include "faswlight.h"

#include <memory>

#include "fascodes.h"
#include "fasexportdocument.h"
#include "faswanimatablevalue.h"
#include "fcdanimated.h"
#include "fcdenode.h"
#include "fcdetechnique.h"
#include "fcdetype.h"
#include "fcdextra.h"
#include "fcdlight.h"
#include "fustringconversion.h"
#include "futrackedptr.h"

namespace {

const char* LightTypeName(FCDLight::LightType type)
{
    switch (type) {
    case FCDLight::POINT:
        return "point";
    case FCDLight::SPOT:
        return "spot";
    case FCDLight::AMBIENT:
        return "ambient";
    case FCDLight::DIRECTIONAL:
        return "directional";
    }
    // Reached only by a type outside the four above; it still gives the element a name, so the
    // opened and closed elements stay balanced.
    return "UNKNOWN";
}

} // namespace

FASWLight::FASWLight(FASExportDocument& exportDocument, FCDLight* light) : FASWEntity(exportDocument, light), m_light(light) {}

void FASWLight::Write()
{
    FCDLight& light = *m_light;
    const FCDLight::LightType type = light.GetLightType();
    const bool spot = type == FCDLight::SPOT;
    const bool directional = type == FCDLight::DIRECTIONAL;
    const bool attenuated = spot || type == FCDLight::POINT;

    OpenElement("light");
    WriteEntityStart();
    OpenElement("technique_common");
    OpenElement(LightTypeName(type));
    // Forgets the technique should anything release it while the light is written.
    const FUTrackedPtr<FCDETechnique> technique = light.GetExtra()->GetDefaultType()->AddTechnique(FASKitExtra::PROFILE);
    WriteChild(std::make_unique<FASWAnimatableColor3>(GetExportDocument(), "color", light.GetColor(), "color"));
    // A spot or point light gets these three as elements. A directional light has no such
    // elements, so they become temporary nodes; an ambient light gets neither.
    if (attenuated || directional) {
        WriteValue("constant_attenuation", light.GetConstantAttenuationFactor(), attenuated, technique);
        WriteValue("linear_attenuation", light.GetLinearAttenuationFactor(), attenuated, technique);
        WriteValue("quadratic_attenuation", light.GetQuadraticAttenuationFactor(), attenuated, technique);
    }
    // The same split with spot as the element case: a directional light keeps its falloff in the
    // extra.
    if (spot || directional) {
        WriteValue("falloff_angle", light.GetFallOffAngle(), spot, technique);
        WriteValue("falloff_exponent", light.GetFallOffExponent(), spot, technique);
    }
    // Intensity goes to the extra for each light type, ambient included.
    AddTemporaryNode("intensity", light.GetIntensity(), technique);
    if (spot || directional)
        AddTemporaryNode("outer_cone", light.GetOuterAngle(), technique);
    if (spot)
        AddTemporaryNode("dropoff", light.GetDropoff(), technique);
    // Ends the type element, then technique_common.
    CloseElement();
    CloseElement();
    WriteEntityEnd();
    CloseElement();
}

void FASWLight::WriteValue(const char* name, FCDParameterAnimatableFloat& value, bool asElement, FCDETechnique* technique)
{
    if (asElement)
        WriteChild(std::make_unique<FASWAnimatableFloat>(GetExportDocument(), name, value, name));
    else
        AddTemporaryNode(name, value, technique);
}

void FASWLight::AddTemporaryNode(const char* name, FCDParameterAnimatableFloat& value, FCDETechnique* technique)
{
    // The tracked pointer turns null once the technique is released; the value is then left out.
    if (technique != nullptr)
        AddAnimatedTemporaryNode(technique, name, FUStringConversion::ToString(value.Get()), value);
}
