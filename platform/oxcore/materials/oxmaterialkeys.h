#pragma once

#include <QLatin1String>

// Property names of the standard material, spelled once.
namespace OxMaterialKeys {
constexpr QLatin1String kDiffuseColor("Diffuse Color");
constexpr QLatin1String kDiffuseStrength("Diffuse Strength");
constexpr QLatin1String kAmbientColor("Ambient Color");
constexpr QLatin1String kAmbientStrength("Ambient Strength");
constexpr QLatin1String kSpecularColor("Specular Color");
constexpr QLatin1String kSpecularStrength("Specular Strength");
constexpr QLatin1String kGlossiness("Glossiness");
constexpr QLatin1String kReflectionColor("Reflection Color");
constexpr QLatin1String kReflectionStrength("Reflection Strength");
constexpr QLatin1String kBumpStrength("Bump Strength");
constexpr QLatin1String kBumpMinimum("Bump Minimum");
constexpr QLatin1String kBumpMaximum("Bump Maximum");
constexpr QLatin1String kIndexOfRefraction("Index of Refraction");
constexpr QLatin1String kBaseOpacity("Base Opacity");
} // namespace OxMaterialKeys
