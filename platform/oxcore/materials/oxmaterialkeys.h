/*
 * Holds property names as compile-time constants, so that code naming a property shares one
 * spelling of it. Each constant pairs a pointer to a string literal with a length and copies
 * nothing; the literal lives as long as the program. A change to a text needs its length changed
 * too: "Glossiness" has 10 characters, and with 9 the view would end at "Glossines".
 */
#pragma once

#include <QLatin1String>

// Property names of the standard material, spelled once.
namespace OxMaterialKeys {
// Lengths are spelled out: only they make the constants constant expressions
// for every compiler (strlen is not constexpr in clang).
constexpr QLatin1String kDiffuseColor("Diffuse Color", 13);
constexpr QLatin1String kDiffuseStrength("Diffuse Strength", 16);
constexpr QLatin1String kAmbientColor("Ambient Color", 13);
constexpr QLatin1String kAmbientStrength("Ambient Strength", 16);
constexpr QLatin1String kSpecularColor("Specular Color", 14);
constexpr QLatin1String kSpecularStrength("Specular Strength", 17);
constexpr QLatin1String kGlossiness("Glossiness", 10);
constexpr QLatin1String kReflectionColor("Reflection Color", 16);
constexpr QLatin1String kReflectionStrength("Reflection Strength", 19);
constexpr QLatin1String kBumpStrength("Bump Strength", 13);
constexpr QLatin1String kBumpMinimum("Bump Minimum", 12);
constexpr QLatin1String kBumpMaximum("Bump Maximum", 12);
constexpr QLatin1String kIndexOfRefraction("Index of Refraction", 19);
constexpr QLatin1String kBaseOpacity("Base Opacity", 12);
// The text differs from the constant's name here: the property is called "Lighting Model".
constexpr QLatin1String kSurfaceType("Lighting Model", 14);
constexpr QLatin1String kHorizontalTiles("Horizontal Tiles", 16);
constexpr QLatin1String kVerticalTiles("Vertical Tiles", 14);
constexpr QLatin1String kHorizontalOffset("Horizontal Offset", 17);
constexpr QLatin1String kVerticalOffset("Vertical Offset", 15);
constexpr QLatin1String kDisplacementStrength("Displacement Strength", 21);
constexpr QLatin1String kDisplacementMinimum("Displacement Minimum", 20);
constexpr QLatin1String kDisplacementMaximum("Displacement Maximum", 20);
constexpr QLatin1String kNormalMap("Normal Map", 10);
constexpr QLatin1String kRefractionColor("Refraction Color", 16);
constexpr QLatin1String kRefractionStrength("Refraction Strength", 19);
// Here the text also says which part is multiplied, and its length of 33 counts the three spaces.
constexpr QLatin1String kMultiplyThroughOpacity("Multiply Specular Through Opacity", 33);
} // namespace OxMaterialKeys
