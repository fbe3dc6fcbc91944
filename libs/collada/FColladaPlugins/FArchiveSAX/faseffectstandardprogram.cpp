/*
 * Reads the parameters of a shading model into the common profile, both for the model itself and
 * for additions found in an extra. Each child is matched by name and given a reader for a color, a
 * factor, textures alone or plain text. Flags note which optional groups appeared, and the end of
 * a model's own program uses them to set defaults. Four text settings are held back and stored as
 * extra attributes at the end.
 */
#include "faseffectstandardprogram.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasprimitivedirect.h"
#include "fasvaluetextureparameter.h"
#include "fcdeffectstandard.h"
#include "fcdextra.h"
#include "fuerror.h"

namespace {

using Standard = FCDEffectStandard;

const FMVector4 WHITE_COLOR(1, 1, 1, 1);

} // namespace

bool FASEffectStandardProgram::ChildElement(const char* name, const char** attributes)
{
    FASImportDocument& document = GetImportDocument();
    // These helpers pair a texture channel with the parameter that holds the plain value. White
    // and 1.0 are the defaults handed to the color and factor readers.
    const auto color = [&](Standard::TextureChannel channel, FCDEffectParameterColor4* parameter) {
        PushChild(new FASColorTextureParameter(document, m_profile, channel, parameter, "color", WHITE_COLOR));
    };
    const auto factor = [&](Standard::TextureChannel channel, FCDEffectParameterFloat* parameter) {
        PushChild(new FASFloatTextureParameter(document, m_profile, channel, parameter, "float", 1.0f));
    };
    const auto textures = [&](Standard::TextureChannel channel) {
        PushChild(new FASSimpleTextureParameter(document, m_profile, channel));
    };
    // The reader is given one of this object's own strings to write to; EndElement looks at the
    // text once the child is done.
    const auto text = [&](std::string& target) { PushChild(new FASPrimitiveDirect<std::string>(document, target)); };

    if (std::strcmp(name, "emission") == 0) {
        // Color and level share the EMISSION channel, and this flag tells which of them applies.
        // If both occur, the later one decides.
        m_profile->SetIsEmissionFactor(false);
        color(Standard::EMISSION, m_profile->GetEmissionColorParam());
    } else if (std::strcmp(name, "emission_level") == 0) {
        m_profile->SetIsEmissionFactor(true);
        factor(Standard::EMISSION, m_profile->GetEmissionFactorParam());
    } else if (std::strcmp(name, "diffuse") == 0) {
        color(Standard::DIFFUSE, m_profile->GetDiffuseColorParam());
    } else if (std::strcmp(name, "ambient") == 0) {
        color(Standard::AMBIENT, m_profile->GetAmbientColorParam());
    } else if (std::strcmp(name, "specular") == 0) {
        color(Standard::SPECULAR, m_profile->GetSpecularColorParam());
    } else if (std::strcmp(name, "spec_level") == 0) {
        factor(Standard::SPECULAR_LEVEL, m_profile->GetSpecularFactorParam());
    } else if (std::strcmp(name, "shininess") == 0) {
        factor(Standard::SHININESS, m_profile->GetShininessParam());
    } else if (std::strcmp(name, "transparent") == 0) {
        const char* opaque = FindAttribute(attributes, "opaque");
        // Any other "opaque" text, or none, leaves the profile's transparency mode as it was.
        if (opaque != nullptr && std::strcmp(opaque, "RGB_ZERO") == 0)
            m_profile->SetTransparencyMode(Standard::RGB_ZERO);
        else if (opaque != nullptr && std::strcmp(opaque, "A_ONE") == 0)
            m_profile->SetTransparencyMode(Standard::A_ONE);
        // "transparent" and "transparency" set the same flag, so either one alone stops the
        // defaults for both.
        m_transparencySeen = true;
        color(Standard::TRANSPARENT, m_profile->GetTranslucencyColorParam());
    } else if (std::strcmp(name, "transparency") == 0) {
        m_transparencySeen = true;
        factor(Standard::TRANSPARENT, m_profile->GetTranslucencyFactorParam());
    } else if (std::strcmp(name, "reflective") == 0) {
        m_reflectionSeen = true;
        color(Standard::REFLECTION, m_profile->GetReflectivityColorParam());
    } else if (std::strcmp(name, "reflectivity") == 0) {
        m_reflectionSeen = true;
        factor(Standard::REFLECTION, m_profile->GetReflectivityFactorParam());
    } else if (std::strcmp(name, "index_of_refraction") == 0) {
        m_refractionSeen = true;
        factor(Standard::REFRACTION, m_profile->GetIndexOfRefractionParam());
    } else if (std::strcmp(name, "bump") == 0) {
        textures(Standard::BUMP);
    } else if (std::strcmp(name, "displacement") == 0) {
        textures(Standard::DISPLACEMENT);
    } else if (std::strcmp(name, "filter_color") == 0) {
        textures(Standard::FILTER);
    } else if (std::strcmp(name, "faceted") == 0) {
        text(m_faceted);
    } else if (std::strcmp(name, "double_sided") == 0) {
        text(m_doubleSided);
    } else if (std::strcmp(name, "wireframe") == 0) {
        text(m_wireframe);
    } else if (std::strcmp(name, "face_map") == 0) {
        text(m_faceMap);
    } else {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_MATERIAL_PARAMETER, GetLineNumber());
    }
    return true;
}

bool FASEffectStandardProgram::EndElement()
{
    // Only the model's own program sets defaults; an extra that lacks these elements must not undo
    // what the model gave.
    if (m_common) {
        const bool rgbZero = m_profile->GetTransparencyMode() == Standard::RGB_ZERO;
        if (!m_transparencySeen) {
            // The default has to mean opaque, and that depends on the mode: under RGB_ZERO it is
            // zero for color and factor, otherwise white and 1.
            m_profile->GetTranslucencyColorParam()->SetValue(rgbZero ? FMVector4(0, 0, 0, 0) : WHITE_COLOR);
            m_profile->GetTranslucencyFactorParam()->SetValue(rgbZero ? 0.0f : 1.0f);
        }
        if (!m_reflectionSeen) {
            // With neither reflection element present, color and factor become zero and the
            // profile is marked as not reflective.
            m_profile->GetReflectivityColorParam()->SetValue(FMVector4(0, 0, 0, 0));
            m_profile->GetReflectivityFactorParam()->SetValue(0.0f);
        }
        m_profile->SetReflective(m_reflectionSeen);
        m_profile->SetRefractive(m_refractionSeen);
    }
    // Stored for models and extras alike. Empty text counts as not given, so a "wireframe" holding
    // "1" adds an attribute of that name under "MAX3D", while an empty one adds nothing.
    const std::pair<const char*, const std::string*> attributes[] = {
        {"faceted", &m_faceted}, {"double_sided", &m_doubleSided}, {"wireframe", &m_wireframe}, {"face_map", &m_faceMap}};
    for (const auto& attribute : attributes)
        if (!attribute.second->empty())
            m_profile->GetExtra()->AddExtraAttribute("MAX3D", attribute.first, *attribute.second);
    return true;
}
