/*
 * Gives scene classes shared text constants for property names and for the group paths that
 * properties are filed under; a class passes one to a property's constructor or to setPath, as the
 * spotlight does with kSpreadAngle and kLightGroup. Each constant is just a pointer and a length
 * over a string literal, so nothing is allocated or has to be set up at start-up.
 */
#pragma once

#include <QLatin1String>

// Names of the properties the core classes create, spelled once.
namespace OxSceneKeys {
// Lengths are spelled out: only they make the constants constant expressions
// for every compiler (strlen is not constexpr in clang).
constexpr QLatin1String kXTranslate("xTran", 5);
constexpr QLatin1String kYTranslate("yTran", 5);
constexpr QLatin1String kZTranslate("zTran", 5);
constexpr QLatin1String kXRotate("xRot", 4);
constexpr QLatin1String kYRotate("yRot", 4);
constexpr QLatin1String kZRotate("zRot", 4);
constexpr QLatin1String kScale("scale", 5);
constexpr QLatin1String kXScale("xScale", 6);
constexpr QLatin1String kYScale("yScale", 6);
constexpr QLatin1String kZScale("zScale", 6);
constexpr QLatin1String kVisible("visible", 7);
constexpr QLatin1String kCastsShadows("castsShadows", 12);
constexpr QLatin1String kSelectable("selectable", 10);
constexpr QLatin1String kPointAt("pointAt", 7);
constexpr QLatin1String kFollow("follow", 6);
constexpr QLatin1String kGeometry("geometry", 8);
// The text is what a lookup has to match, and here it differs from the constant's name.
constexpr QLatin1String kLevelOfDetail("mrmLevel", 8);
constexpr QLatin1String kMorphValue("value", 5);
constexpr QLatin1String kBend("bend", 4);
constexpr QLatin1String kLightOn("On", 2);
constexpr QLatin1String kLightColor("Color", 5);
constexpr QLatin1String kLightIntensity("Intensity", 9);
constexpr QLatin1String kShadowType("Shadow Type", 11);
// The length counts the space as well: 6 + 1 + 5 = 12. A smaller number would silently cut the
// name short.
constexpr QLatin1String kSpreadAngle("Spread Angle", 12);
constexpr QLatin1String kFocalLength("Focal Length", 12);
constexpr QLatin1String kFocalDistance("Focal Distance", 14);
constexpr QLatin1String kHeadlight("Headlight", 9);
constexpr QLatin1String kNearPlane("Near Plane", 10);
constexpr QLatin1String kFarPlane("Far Plane", 9);
constexpr QLatin1String kOrthoZoom("Ortho Zoom", 10);
// Group names start here; kGeneralGroup and kLightGroup, for example, are passed to setPath.
constexpr QLatin1String kTransformGroup("Transform", 9);
constexpr QLatin1String kGeneralGroup("General", 7);
constexpr QLatin1String kMorphGroup("Morphs", 6);
constexpr QLatin1String kJointFrameGroup("Joint Frame", 11);
constexpr QLatin1String kRiggingGroup("Rigging", 7);
constexpr QLatin1String kLightGroup("Light", 5);
constexpr QLatin1String kCameraGroup("Camera", 6);
} // namespace OxSceneKeys
