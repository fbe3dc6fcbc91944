/*
 * Turns brick parameters into plain floats and sends attributes to the renderer through
 * DiAttribute. The readers fall back to a fixed value when a parameter has no fitting property,
 * while the senders use the renderer without a null check.
 */
#include "oxsurfacerendercalls.h"

#include "oxcolorproperty.h"
#include "oxnumericproperty.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"

namespace OxSurfaceRenderCalls {

namespace {
// Above this in every component an unlinked opacity counts as opaque, so
// camera rays may skip the shader.
constexpr float kOpaque = 0.99f;

// Null for a null parameter and for one that is not a property parameter.
OxProperty* property(const OxBrickParam* param)
{
    const auto* valued = qobject_cast<const OxPropertyParam*>(param);
    return valued ? valued->getParamProperty() : nullptr;
}
} // namespace

void setInteger(OxRenderer* renderer, const char* group, const char* declaration, int value)
{
    // The renderer takes the address of the value, and the null pointer ends the argument list.
    renderer->DiAttribute(oxDiToken(group), oxDiToken(declaration), &value, nullptr);
}

void setString(OxRenderer* renderer, const char* group, const char* declaration, const char* value)
{
    // A string is passed as the address of its pointer, not as the pointer itself.
    renderer->DiAttribute(oxDiToken(group), oxDiToken(declaration), &value, nullptr);
}

void colorComponents(const OxBrickParam* param, float rgb[3])
{
    const auto* color = qobject_cast<const OxColorProperty*>(property(param));
    const QColor value = color ? color->getColorValue() : QColor(Qt::white);
    rgb[0] = float(value.redF());
    rgb[1] = float(value.greenF());
    rgb[2] = float(value.blueF());
}

float floatValue(const OxBrickParam* param)
{
    const auto* number = qobject_cast<const OxNumericProperty*>(property(param));
    return number ? float(number->getDoubleValue()) : 0.0f;
}

void setShadowCasting(OxRenderer* renderer, bool shaded, const float opacity[3])
{
    setInteger(renderer, "visibility", "integer transmission", 1);
    const char* mode = shaded ? "shader" : "primitive";
    setString(renderer, "shade", "string transmissionhitmode", mode);
    setString(renderer, "shade", "string diffusehitmode", mode);
    // All three must pass: 0.995, 0.995, 0.9 leaves the camera mode unset, and so does exactly
    // 0.99.
    if (!shaded && opacity[0] > kOpaque && opacity[1] > kOpaque && opacity[2] > kOpaque)
        setString(renderer, "shade", "string camerahitmode", "primitive");
}

void setDisplacementBound(OxRenderer* renderer, float radius)
{
    const char* space = "shader";
    renderer->DiAttribute(oxDiToken("displacementbound"), oxDiToken("float sphere"), &radius,
                          oxDiToken("string coordinatesystem"), &space, nullptr);
}

} // namespace OxSurfaceRenderCalls
