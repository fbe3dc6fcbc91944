#pragma once

class OxBrickParam;
class OxProperty;
class OxRenderer;
class OxShaderBrick;

// Renderer calls that the surface and displacement bricks share.
namespace OxSurfaceRenderCalls {

void setInteger(OxRenderer* renderer, const char* group, const char* declaration, int value);
void setString(OxRenderer* renderer, const char* group, const char* declaration, const char* value);
// The colour behind a colour parameter as three floats 0..1 (white without one).
void colorComponents(const OxBrickParam* param, float rgb[3]);
// The current value of the float property behind a parameter, 0 without one.
float floatValue(const OxBrickParam* param);
// For an object that casts shadows: transmission rays see it, shaded by the
// shader when `shaded` (its opacity comes from the network), else as a
// primitive, also for camera rays when every opacity component is above 0.99.
void setShadowCasting(OxRenderer* renderer, bool shaded, const float opacity[3]);
// The displacement bound, a sphere of `radius` in shader space.
void setDisplacementBound(OxRenderer* renderer, float radius);

} // namespace OxSurfaceRenderCalls
