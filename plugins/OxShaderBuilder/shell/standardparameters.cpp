/*
 * Holds the standard parameter sets as tables and hands them to setParameterRows. Each public
 * function picks a table builder: the surface set is followed by the displacement set, and lights
 * get either the global illumination rows or rows that depend on the light type. The builders
 * return fresh vectors and share only tilingRows. Rows are positional, so a value put one place
 * off still compiles where the types agree but lands in another field.
 */
#include "standardparameters.h"

#include "lighttype.h"
#include "parameterrow.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"

namespace {

// The tiling parameters of both the surface and the displacement sets.
std::vector<ParameterRow> tilingRows(quint32 flags)
{
    // The flags are a parameter because the two sets differ there: the surface rows pass 0x28 and
    // the displacement rows 0x38. The offsets have the range "0..1", while the tile counts have
    // none and so no limits.
    return {
        {"HorizontalTiles", "Horizontal Tiles", "Tiling", RslType::Float, flags, 0, nullptr, "1", "1"},
        {"HorizontalOffset", "Horizontal Offset", "Tiling", RslType::Float, flags, 0, nullptr, "0", "0", "0..1"},
        {"VerticalTiles", "Vertical Tiles", "Tiling", RslType::Float, flags, 0, nullptr, "1", "1"},
        {"VerticalOffset", "Vertical Offset", "Tiling", RslType::Float, flags, 0, nullptr, "0", "0", "0..1"},
    };
}

// Most rows come in pairs: a strength or color row names its map, and a texture row of exactly
// that name follows with mode Mapped. SpecularStrength, for instance, names SpecularValueMap.
// Renaming one side alone breaks the pair.
std::vector<ParameterRow> surfaceRows()
{
    // Two default texts stand side by side: first a script expression, then shading-language text,
    // as in "new Color( 255, 255, 255 )" and "color( 1, 1, 1 )". They are independent and may
    // differ: ReflectionColor is black in the first and white in the second. A nullptr leaves that
    // default out.
    std::vector<ParameterRow> rows = {
        {"DiffuseStrength", "Diffuse Strength", "Diffuse", RslType::Float, 0x38, MappingMode::CanMap, "DiffuseValueMap", "1",
         "1.0", "0..1"},
        {"DiffuseValueMap", "Diffuse Strength Texture", "Diffuse", RslType::Texture, 0x28, MappingMode::Mapped},
        {"SpecularColor", "Specular Color", "Specular", RslType::Color, 0x28, MappingMode::CanMap, "SpecularColorMap",
         "new Color( 255, 255, 255 )", "color( 1, 1, 1 )"},
        {"SpecularColorMap", "Specular Texture", "Specular", RslType::Texture, 0x28, MappingMode::Mapped},
        {"SpecularStrength", "Specular Strength", "Specular", RslType::Float, 0x28, MappingMode::CanMap, "SpecularValueMap", "1",
         "1.0", "0..1"},
        {"SpecularValueMap", "Specular Strength Texture", "Specular", RslType::Texture, 0x28, MappingMode::Mapped},
        {"GlossinessStrength", "Glossiness", "Specular", RslType::Float, 0x28, MappingMode::CanMap, "GlossinessValueMap", ".95",
         "0.9", "0..1"},
        {"GlossinessValueMap", "Glossiness Texture", "Specular", RslType::Texture, 0x28, MappingMode::Mapped},
        {"AmbientColor", "Ambient Color", "Ambient", RslType::Color, 0x28, MappingMode::CanMap, "AmbientColorMap",
         "new Color( 0, 0, 0 )"},
        {"AmbientColorMap", "Ambient Texture", "Ambient", RslType::Texture, 0x28, MappingMode::Mapped},
        {"AmbientStrength", "Ambient Strength", "Ambient", RslType::Float, 0x28, MappingMode::CanMap, "AmbientValueMap", "1",
         "1.0", "0..1"},
        {"AmbientValueMap", "Ambient Strength Texture", "Ambient", RslType::Texture, 0x28, MappingMode::Mapped},
        {"ReflectionColor", "Reflection Color", "Reflection", RslType::Color, 0x28, MappingMode::CanMap, "ReflectionColorMap",
         "new Color( 0, 0, 0 )", "color( 1, 1, 1 )"},
        {"ReflectionColorMap", "Reflection Texture", "Reflection", RslType::Texture, 0x28, MappingMode::Mapped},
        {"ReflectionStrength", "Reflection Strength", "Reflection", RslType::Float, 0x28, MappingMode::CanMap,
         "ReflectionValueMap", "0", nullptr, "0..1"},
        {"ReflectionValueMap", "Reflection Strength Texture", "Reflection", RslType::Texture, 0x28, MappingMode::Mapped},
        {"RefractionColor", "Refraction Color", "Refraction", RslType::Color, 0x28, MappingMode::CanMap, "RefractionColorMap",
         "new Color( 0, 0, 0 )", "color( 1, 1, 1 )"},
        {"RefractionColorMap", "Refraction Texture", "Refraction", RslType::Texture, 0x28, MappingMode::Mapped},
        {"RefractionStrength", "Refraction Strength", "Refraction", RslType::Float, 0x28, MappingMode::CanMap,
         "RefractionValueMap", "0", nullptr, "0..1"},
        {"RefractionValueMap", "Refraction Strength Texture", "Refraction", RslType::Texture, 0x28, MappingMode::Mapped},
        {"eta", "Index of Refraction", "Refraction", RslType::Float, 0x28, 0, nullptr, nullptr, "1.5"},
    };
    for (const ParameterRow& row : tilingRows(0x28))
        rows.push_back(row);
    // The shader parameter is a Float, while the property class makes it a Bool in the user
    // interface; hence "true" as the script default and "1" as the shader default.
    rows.push_back({"AcceptShadows", "Accept Shadows", "Shadow", RslType::Float, 0x10028, 0, nullptr, "true", "1", nullptr,
                    PropertyClass::Bool});
    return rows;
}

// Strength rows use MustMap here, where the surface rows use CanMap; in the property statement
// that turns the must-map argument to true. The minimum and maximum rows are plain numbers with no
// map, and their range "-10..10" splits into -10 and 10.
std::vector<ParameterRow> displacementRows()
{
    std::vector<ParameterRow> rows = {
        {"DisplaceStrength", "Displacement Strength", "Displacement", RslType::Float, 0x38, MappingMode::MustMap,
         "DisplaceValueMap", "1", "1", "0..1"},
        {"DisplaceValueMap", "Displacement Map", "Displacement", RslType::Texture, 0x38, MappingMode::Mapped},
        {"DisplaceMin", "Minimum Displacement", "Displacement", RslType::Float, 0x38, 0, nullptr, "-0.1", "-0.1", "-10..10"},
        {"DisplaceMax", "Maximum Displacement", "Displacement", RslType::Float, 0x38, 0, nullptr, "0.1", "0.1", "-10..10"},
        {"BumpStrength", "Bump Strength", "Bump", RslType::Float, 0x38, MappingMode::MustMap, "BumpValueMap", "1", "1", "0..1"},
        {"BumpValueMap", "Bump Map", "Bump", RslType::Texture, 0x38, MappingMode::Mapped},
        {"BumpMin", "Negative Bump", "Bump", RslType::Float, 0x38, 0, nullptr, "-0.01", "-0.01", "-10..10"},
        {"BumpMax", "Positive Bump", "Bump", RslType::Float, 0x38, 0, nullptr, "0.01", "0.01", "-10..10"},
        {"NormalMap", "Normal Map", "Normal", RslType::Texture, 0x38},
    };
    for (const ParameterRow& row : tilingRows(0x38))
        rows.push_back(row);
    // The two bound rows have no label text, and an unlabelled port is shown under its name. They
    // also carry flags of their own, so they stay outside the loops and the shared tiling rows.
    rows.push_back({"__displacementbound_sphere", nullptr, "Displacement Bounds", RslType::Float, 0x9038, 0, nullptr, "0", "0"});
    // The inner quotes belong to the value. Default texts are inserted into scripts as stored, so
    // without them the word shader would be read as an identifier and not as a string.
    rows.push_back({"__displacementbound_coordinatesystem", nullptr, "Displacement Bounds", RslType::String, 0x9038, 0, nullptr,
                    "\"shader\"", "\"shader\""});
    return rows;
}

// Mode rows are String parameters whose range is a list of choices separated by semicolons, such
// as "Off;Raytrace;Point based", and not a pair of limits. AmbientColor and AmbientStrength also
// occur in surfaceRows with another group, and the strength there runs from 0 to 1 instead of 0 to
// 4; keep that in mind before applying both sets to one block.
std::vector<ParameterRow> globalIlluminationRows()
{
    const char* const group = "Global Illumination";
    return {
        {"GIAmbientModel", "Ambient Light Mode", group, RslType::String, 0x18, 0, nullptr, nullptr, nullptr, "Off;Ambient"},
        {"AmbientEnvMap", "Ambient Light Env Map", group, RslType::Environment, 0x18},
        {"AmbientColor", "Ambient Color", group, RslType::Color, 0x18},
        {"AmbientStrength", "Ambient Strength", group, RslType::Float, 0x18, 0, nullptr, nullptr, nullptr, "0..4"},
        {"GIAOEnvModel", "Ambient Occlusion Mode", group, RslType::String, 0x18, 0, nullptr, nullptr, nullptr,
         "Off;Raytrace;Point based"},
        {"GIAOEnvMap", "Ambient Occlusion Env Map", group, RslType::Environment, 0x18},
        {"AOStrength", "AO Strength", group, RslType::Float, 0x18, 0, nullptr, nullptr, nullptr, "0..4"},
        {"AOsamples", "AO Samples", group, RslType::Float, 0x18, 0, nullptr, nullptr, "128", "1..1024"},
        {"AOMaxDist", "AO Max Dist", group, RslType::Float, 0x18},
        {"AOSampleBase", "AO SampleBase", group, RslType::Float, 0x18},
        {"GIIDEnvModel", "Indirect Diffuse Mode", group, RslType::String, 0x18, 0, nullptr, nullptr, nullptr,
         "Off;Raytrace;Point based"},
        {"GIIDEnvMap", "Indirect Diffuse Env Map", group, RslType::Environment, 0x18},
        {"IDStrength", "ID Strength", group, RslType::Float, 0x18, 0, nullptr, nullptr, nullptr, "0..4"},
        {"IDsamples", "ID Samples", group, RslType::Float, 0x18, 0, nullptr, "128", "128", "1..1024", PropertyClass::Int},
        {"IDMaxAngle", "ID Max Angle", group, RslType::Float, 0x18, 0, nullptr, "0.05", "0.05"},
        {"IDSampleBase", "ID Samplebase", group, RslType::Float, 0x18},
    };
}

// Rows are pushed in display order, with the parts that depend on the light type around a common
// shadow part. A type that is neither Spot nor Distant gets the scale, decay and shadow rows but
// no cone rows.
std::vector<ParameterRow> directLightRows(qint32 lightType)
{
    const bool spot = lightType == LightType::Spot;
    std::vector<ParameterRow> rows;
    // Distant lights have neither a scale nor a decay. For the rest the script defaults go
    // together: a spot starts at scale 1.0 with decay 0.0, any other type at 1000.0 with decay
    // 2.0.
    if (lightType != LightType::Distant) {
        rows.push_back({"intensityscale", "Intensity Scale", "Light", RslType::Float, 0x38, 0, nullptr, spot ? "1.0" : "1000.0",
                        "1", "0..1000.0"});
        rows.push_back(
            {"decay", "Decay", "Light", RslType::Float, 0x38, 0, nullptr, spot ? "0.0" : "2.0", spot ? "0" : "2", "0..2"});
    }
    rows.push_back({"shadowintensity", "Shadow Intensity", "Shadow", RslType::Float, 0x4038, 0, nullptr, "1.0", "1", "0..1"});
    rows.push_back({"blur", "Shadow Softness", "Shadow", RslType::Float, 0x38, 0, nullptr, "0", "0", "0..1"});
    rows.push_back({"bias", "Shadow Bias", "Shadow", RslType::Float, 0x38, 0, nullptr, "1.0", "-1", "0..20"});
    // The class Int gives the property whole-number editing, while the shader parameter itself
    // stays a Float.
    rows.push_back(
        {"samples", "Shadow Samples", "Shadow", RslType::Float, 0x38, 0, nullptr, "4", "4", "1..1024", PropertyClass::Int});
    if (spot) {
        // The property defaults and ranges of the cone angles are in degrees. The shading-language
        // default is converted with radians(), so the two texts are not interchangeable.
        rows.push_back({"coneinside", "Start Angle", "Light", RslType::Float, 0x38, 0, nullptr, "0", "radians( 5 )", "0..180"});
        rows.push_back(
            {"coneoutside", "Spread Angle", "Light", RslType::Float, 0x38, 0, nullptr, "60", "radians( 30 )", "0..180"});
        rows.push_back({"beamdistribution", "Beam Distribution", "Light", RslType::Float, 0x38, 0, nullptr, "2.0", "1", "0..2"});
    }
    return rows;
}

} // namespace

// Brings in the displacement set as well, so callers need not add it separately. The tiling rows
// are thereby applied twice to the same block, first with flags 0x28 and then with 0x38, which
// means setParameterRows has to cope with names it has already seen.
void addStandardSurfaceParameters(TParameterBlock* block)
{
    setParameterRows(block, surfaceRows());
    addStandardDisplacementParameters(block);
}

void addStandardDisplacementParameters(TParameterBlock* block)
{
    setParameterRows(block, displacementRows());
}

// Ambient is the one type that gets the global illumination rows. Every other value goes to
// directLightRows, including values that function does not test for, which end up with its general
// set.
void addStandardLightParameters(TParameterBlock* block, qint32 lightType)
{
    setParameterRows(block, lightType == LightType::Ambient ? globalIlluminationRows() : directLightRows(lightType));
}
