// The renderer side of a shader light: its shaders and its shadow-map view.
#include "oxbakersettings.h"
#include "oxrenderer.h"
#include "oxscene.h"
#include "oxshaderlight.h"
#include "oxshaderlightprivate.h"
#include "oxtextureconvertorsettings.h"

namespace {

// The world-space box is empty when there is no scene or nothing casts a shadow; the caller has to
// handle that.
OxBox3 shadowCastersBox(const OxScene* scene)
{
    OxBox3 box;
    if (scene)
        for (const OxNode* node : scene->getNodeList())
            if (node->castsShadow())
                box.extend(node->getWSBoundingBox());
    return box;
}

} // namespace

// create(), bakeCreate() and textureConvertCreate() differ only in their settings type and all end
// here. A light that is off or hidden emits no shaders.
template <class Settings> void OxShaderLight::emitShaders(const Settings& settings, const QString& shadowMap)
{
    if (!isOn() || !isVisible())
        return;
    // The path has to be set before the first shader runs and stay until the last is done. An
    // early exit added to the loop would have to clear it too.
    d->shadowMapPath = shadowMap;
    for (int i = 0; i < d->shaders.count(); ++i)
        d->shaders.at(i)->setShader(settings);
    d->shadowMapPath.clear();
}

void OxShaderLight::create(const OxRenderSettings& settings, const QString& shadowMap)
{
    emitShaders(settings, shadowMap);
}

void OxShaderLight::bakeCreate(const OxBakerSettings& settings, const QString& shadowMap)
{
    emitShaders(settings, shadowMap);
}

void OxShaderLight::textureConvertCreate(const OxTextureConvertorSettings& settings, const QString& shadowMap)
{
    emitShaders(settings, shadowMap);
}

// The camera is unused: the view depends on the light and, for a distant light, on the shadow
// casters.
void OxShaderLight::setShadowTransform(const OxRenderSettings& settings, const OxCamera*)
{
    issueShadowTransform(settings);
}

void OxShaderLight::setShadowTransform(const OxBakerSettings& settings, const OxCamera*)
{
    issueShadowTransform(settings);
}

void OxShaderLight::issueShadowTransform(const OxRenderSettings& settings) const
{
    OxRenderer* renderer = settings.getRenderer();
    if (!renderer || (d->type != DistantLight && d->type != SpotLight))
        return;
    if (d->type == DistantLight) {
        // Half the diagonal is the same whichever way the light points: a box of 6 by 8 by 0 gives
        // 5. The lower limit of 0.001 keeps the window open when the box is a single point.
        const OxBox3 box = shadowCastersBox(getScene());
        // Without shadow casters the window is kept open rather than empty.
        const float c = box.isEmpty() ? 1.0f : qMax(box.getSize().length() * 0.5f, 0.001f);
        renderer->DiScreenWindow(-c, c, -c, c);
        renderer->DiProjection(oxDiToken("orthographic"), nullptr);
        renderer->DiIdentity();
    } else {
        float spread = getSpreadAngle();
        renderer->DiProjection(oxDiToken("perspective"), "fov", &spread, nullptr);
    }
    // The renderer's camera looks along +z and the light along its own -z, so z is flipped.
    renderer->DiScale(1.0f, 1.0f, -1.0f);
    OxVec3 axis;
    float radians = 0.0f;
    getWSRot().getValue(axis, radians);
    // The renderer takes degrees; 57.29578 is 180 / pi.
    renderer->DiRotate(radians * 57.29578f, axis.x, axis.y, axis.z);
    if (d->type == SpotLight) {
        const OxVec3 position = getWSTransform().getTrans();
        // The transform issued last applies to points first: the scene is moved so that the light
        // is at the origin, then rotated. Swapping the calls would turn it about the world origin
        // instead.
        renderer->DiTranslate(-position.x, -position.y, -position.z);
    } else {
        renderer->DiTranslate(0.0f, 0.0f, 0.0f);
    }
}
