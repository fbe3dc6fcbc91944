#pragma once

class OxCamera;
class OxDefaultMaterial;
class OxNode;
class OxObject;
class OxScene;
class OxSpotLight;

namespace oxtest {

// A small scene to render: a red sphere of radius 2 resting above a green
// 30 x 30 plane (with UVs), lit by one spot light from above and to the
// side (+X) so that the sphere's shadow falls on the plane towards -X, and
// a camera looking straight down on both.
struct ShadowScene {
    OxNode* plane = nullptr;
    OxNode* sphere = nullptr;
    OxSpotLight* light = nullptr;
    OxCamera* camera = nullptr;
};

ShadowScene buildShadowScene(OxScene& scene);

// The ground's geometry, green, with UVs: a 30 x 30 square in the XZ plane.
OxObject* makeGroundObject();

} // namespace oxtest
