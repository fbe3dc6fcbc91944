#include "standardparameters.h"

#include "lighttype.h"
#include "parameterrow.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"

namespace {

constexpr qint32 F = RslType::Float;
constexpr qint32 C = RslType::Color;
constexpr qint32 S = RslType::String;
constexpr qint32 T = RslType::Texture;
constexpr qint32 E = RslType::Environment;
constexpr qint32 CAN = MappingMode::CanMap;
constexpr qint32 MUST = MappingMode::MustMap;
constexpr qint32 MAPPED = MappingMode::Mapped;

// The tiling parameters of both the surface and the displacement sets.
std::vector<ParameterRow> tilingRows(quint32 flags)
{
    return {
        {"HorizontalTiles", "Horizontal Tiles", "Tiling", F, flags, 0, nullptr, "1", "1"},
        {"HorizontalOffset", "Horizontal Offset", "Tiling", F, flags, 0, nullptr, "0", "0", "0..1"},
        {"VerticalTiles", "Vertical Tiles", "Tiling", F, flags, 0, nullptr, "1", "1"},
        {"VerticalOffset", "Vertical Offset", "Tiling", F, flags, 0, nullptr, "0", "0", "0..1"},
    };
}

std::vector<ParameterRow> surfaceRows()
{
    std::vector<ParameterRow> rows = {
        {"DiffuseStrength", "Diffuse Strength", "Diffuse", F, 0x38, CAN, "DiffuseValueMap", "1", "1.0", "0..1"},
        {"DiffuseValueMap", "Diffuse Strength Texture", "Diffuse", T, 0x28, MAPPED},
        {"SpecularColor", "Specular Color", "Specular", C, 0x28, CAN, "SpecularColorMap", "new Color( 255, 255, 255 )",
         "color( 1, 1, 1 )"},
        {"SpecularColorMap", "Specular Texture", "Specular", T, 0x28, MAPPED},
        {"SpecularStrength", "Specular Strength", "Specular", F, 0x28, CAN, "SpecularValueMap", "1", "1.0", "0..1"},
        {"SpecularValueMap", "Specular Strength Texture", "Specular", T, 0x28, MAPPED},
        {"GlossinessStrength", "Glossiness", "Specular", F, 0x28, CAN, "GlossinessValueMap", ".95", "0.9", "0..1"},
        {"GlossinessValueMap", "Glossiness Texture", "Specular", T, 0x28, MAPPED},
        {"AmbientColor", "Ambient Color", "Ambient", C, 0x28, CAN, "AmbientColorMap", "new Color( 0, 0, 0 )"},
        {"AmbientColorMap", "Ambient Texture", "Ambient", T, 0x28, MAPPED},
        {"AmbientStrength", "Ambient Strength", "Ambient", F, 0x28, CAN, "AmbientValueMap", "1", "1.0", "0..1"},
        {"AmbientValueMap", "Ambient Strength Texture", "Ambient", T, 0x28, MAPPED},
        {"ReflectionColor", "Reflection Color", "Reflection", C, 0x28, CAN, "ReflectionColorMap", "new Color( 0, 0, 0 )",
         "color( 1, 1, 1 )"},
        {"ReflectionColorMap", "Reflection Texture", "Reflection", T, 0x28, MAPPED},
        {"ReflectionStrength", "Reflection Strength", "Reflection", F, 0x28, CAN, "ReflectionValueMap", "0", nullptr, "0..1"},
        {"ReflectionValueMap", "Reflection Strength Texture", "Reflection", T, 0x28, MAPPED},
        {"RefractionColor", "Refraction Color", "Refraction", C, 0x28, CAN, "RefractionColorMap", "new Color( 0, 0, 0 )",
         "color( 1, 1, 1 )"},
        {"RefractionColorMap", "Refraction Texture", "Refraction", T, 0x28, MAPPED},
        {"RefractionStrength", "Refraction Strength", "Refraction", F, 0x28, CAN, "RefractionValueMap", "0", nullptr, "0..1"},
        {"RefractionValueMap", "Refraction Strength Texture", "Refraction", T, 0x28, MAPPED},
        {"eta", "Index of Refraction", "Refraction", F, 0x28, 0, nullptr, nullptr, "1.5"},
    };
    for (const ParameterRow& row : tilingRows(0x28))
        rows.push_back(row);
    rows.push_back(
        {"AcceptShadows", "Accept Shadows", "Shadow", F, 0x10028, 0, nullptr, "true", "1", nullptr, PropertyClass::Bool});
    return rows;
}

std::vector<ParameterRow> displacementRows()
{
    std::vector<ParameterRow> rows = {
        {"DisplaceStrength", "Displacement Strength", "Displacement", F, 0x38, MUST, "DisplaceValueMap", "1", "1", "0..1"},
        {"DisplaceValueMap", "Displacement Map", "Displacement", T, 0x38, MAPPED},
        {"DisplaceMin", "Minimum Displacement", "Displacement", F, 0x38, 0, nullptr, "-0.1", "-0.1", "-10..10"},
        {"DisplaceMax", "Maximum Displacement", "Displacement", F, 0x38, 0, nullptr, "0.1", "0.1", "-10..10"},
        {"BumpStrength", "Bump Strength", "Bump", F, 0x38, MUST, "BumpValueMap", "1", "1", "0..1"},
        {"BumpValueMap", "Bump Map", "Bump", T, 0x38, MAPPED},
        {"BumpMin", "Negative Bump", "Bump", F, 0x38, 0, nullptr, "-0.01", "-0.01", "-10..10"},
        {"BumpMax", "Positive Bump", "Bump", F, 0x38, 0, nullptr, "0.01", "0.01", "-10..10"},
        {"NormalMap", "Normal Map", "Normal", T, 0x38},
    };
    for (const ParameterRow& row : tilingRows(0x38))
        rows.push_back(row);
    rows.push_back({"__displacementbound_sphere", nullptr, "Displacement Bounds", F, 0x9038, 0, nullptr, "0", "0"});
    rows.push_back({"__displacementbound_coordinatesystem", nullptr, "Displacement Bounds", S, 0x9038, 0, nullptr, "\"shader\"",
                    "\"shader\""});
    return rows;
}

std::vector<ParameterRow> globalIlluminationRows()
{
    const char* const group = "Global Illumination";
    return {
        {"GIAmbientModel", "Ambient Light Mode", group, S, 0x18, 0, nullptr, nullptr, nullptr, "Off;Ambient"},
        {"AmbientEnvMap", "Ambient Light Env Map", group, E, 0x18},
        {"AmbientColor", "Ambient Color", group, C, 0x18},
        {"AmbientStrength", "Ambient Strength", group, F, 0x18, 0, nullptr, nullptr, nullptr, "0..4"},
        {"GIAOEnvModel", "Ambient Occlusion Mode", group, S, 0x18, 0, nullptr, nullptr, nullptr, "Off;Raytrace;Point based"},
        {"GIAOEnvMap", "Ambient Occlusion Env Map", group, E, 0x18},
        {"AOStrength", "AO Strength", group, F, 0x18, 0, nullptr, nullptr, nullptr, "0..4"},
        {"AOsamples", "AO Samples", group, F, 0x18, 0, nullptr, nullptr, "128", "1..1024"},
        {"AOMaxDist", "AO Max Dist", group, F, 0x18},
        {"AOSampleBase", "AO SampleBase", group, F, 0x18},
        {"GIIDEnvModel", "Indirect Diffuse Mode", group, S, 0x18, 0, nullptr, nullptr, nullptr, "Off;Raytrace;Point based"},
        {"GIIDEnvMap", "Indirect Diffuse Env Map", group, E, 0x18},
        {"IDStrength", "ID Strength", group, F, 0x18, 0, nullptr, nullptr, nullptr, "0..4"},
        {"IDsamples", "ID Samples", group, F, 0x18, 0, nullptr, "128", "128", "1..1024", PropertyClass::Int},
        {"IDMaxAngle", "ID Max Angle", group, F, 0x18, 0, nullptr, "0.05", "0.05"},
        {"IDSampleBase", "ID Samplebase", group, F, 0x18},
    };
}

std::vector<ParameterRow> directLightRows(qint32 lightType)
{
    const bool spot = lightType == LightType::Spot;
    std::vector<ParameterRow> rows;
    if (lightType != LightType::Distant) {
        rows.push_back(
            {"intensityscale", "Intensity Scale", "Light", F, 0x38, 0, nullptr, spot ? "1.0" : "1000.0", "1", "0..1000.0"});
        rows.push_back({"decay", "Decay", "Light", F, 0x38, 0, nullptr, spot ? "0.0" : "2.0", spot ? "0" : "2", "0..2"});
    }
    rows.push_back({"shadowintensity", "Shadow Intensity", "Shadow", F, 0x4038, 0, nullptr, "1.0", "1", "0..1"});
    rows.push_back({"blur", "Shadow Softness", "Shadow", F, 0x38, 0, nullptr, "0", "0", "0..1"});
    rows.push_back({"bias", "Shadow Bias", "Shadow", F, 0x38, 0, nullptr, "1.0", "-1", "0..20"});
    rows.push_back({"samples", "Shadow Samples", "Shadow", F, 0x38, 0, nullptr, "4", "4", "1..1024", PropertyClass::Int});
    if (spot) {
        rows.push_back({"coneinside", "Start Angle", "Light", F, 0x38, 0, nullptr, "0", "radians( 5 )", "0..180"});
        rows.push_back({"coneoutside", "Spread Angle", "Light", F, 0x38, 0, nullptr, "60", "radians( 30 )", "0..180"});
        rows.push_back({"beamdistribution", "Beam Distribution", "Light", F, 0x38, 0, nullptr, "2.0", "1", "0..2"});
    }
    return rows;
}

} // namespace

void addStandardSurfaceParameters(TParameterBlock* block)
{
    setParameterRows(block, surfaceRows());
    addStandardDisplacementParameters(block);
}

void addStandardDisplacementParameters(TParameterBlock* block)
{
    setParameterRows(block, displacementRows());
}

void addStandardLightParameters(TParameterBlock* block, qint32 lightType)
{
    setParameterRows(block, lightType == LightType::Ambient ? globalIlluminationRows() : directLightRows(lightType));
}
