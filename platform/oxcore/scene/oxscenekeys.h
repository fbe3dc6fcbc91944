#pragma once

#include <QLatin1String>

// Names of the properties the core classes create, spelled once.
namespace OxSceneKeys {
constexpr QLatin1String kXTranslate("xTran");
constexpr QLatin1String kYTranslate("yTran");
constexpr QLatin1String kZTranslate("zTran");
constexpr QLatin1String kXRotate("xRot");
constexpr QLatin1String kYRotate("yRot");
constexpr QLatin1String kZRotate("zRot");
constexpr QLatin1String kScale("scale");
constexpr QLatin1String kXScale("xScale");
constexpr QLatin1String kYScale("yScale");
constexpr QLatin1String kZScale("zScale");
constexpr QLatin1String kVisible("visible");
constexpr QLatin1String kCastsShadows("castsShadows");
constexpr QLatin1String kSelectable("selectable");
constexpr QLatin1String kPointAt("pointAt");
constexpr QLatin1String kFollow("follow");
constexpr QLatin1String kGeometry("geometry");
constexpr QLatin1String kMorphValue("value");
constexpr QLatin1String kBend("bend");
constexpr QLatin1String kLightOn("On");
constexpr QLatin1String kLightColor("Color");
constexpr QLatin1String kLightIntensity("Intensity");
constexpr QLatin1String kShadowType("Shadow Type");
constexpr QLatin1String kSpreadAngle("Spread Angle");
constexpr QLatin1String kFocalLength("Focal Length");
constexpr QLatin1String kFocalDistance("Focal Distance");
constexpr QLatin1String kHeadlight("Headlight");
constexpr QLatin1String kNearPlane("Near Plane");
constexpr QLatin1String kFarPlane("Far Plane");
constexpr QLatin1String kOrthoZoom("Ortho Zoom");
constexpr QLatin1String kTransformGroup("Transform");
constexpr QLatin1String kGeneralGroup("General");
constexpr QLatin1String kMorphGroup("Morphs");
constexpr QLatin1String kLightGroup("Light");
constexpr QLatin1String kCameraGroup("Camera");
} // namespace OxSceneKeys
