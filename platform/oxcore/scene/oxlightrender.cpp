// The renderer calls of OxLight: its light source and its shadow-map view.
#include "oxlight.h"

#include "oxbakersettings.h"
#include "oxcamera.h"
#include "oxrenderer.h"
#include "oxscene.h"
#include "oxtokenbuffer.h"

#include <QtMath>

namespace OxLightRender {

// The world box of the scene's rendered nodes, or of those casting shadows.
OxBox3 renderedBox(const OxScene* scene, bool castersOnly)
{
    OxBox3 box;
    if (scene)
        for (const OxNode* node : scene->getNodeList())
            if (node->isVisible() && node->isVisibleInRender() && (!castersOnly || node->castsShadow()))
                box.extend(node->getWSBoundingBox());
    return box;
}

// The renderer's point and spot lights fall off with the square of the
// distance; scaling by the squared distance to the middle of the scene makes
// a light's intensity the strength it has there, whatever the scene's units.
float falloffScale(const OxLight& light)
{
    const OxBox3 box = renderedBox(light.getScene(), false);
    if (box.isEmpty())
        return 1.0f;
    const OxVec3 toCentre = box.getCenter() - light.getLightTransform().getTrans();
    return qMax(toCentre.dot(toCentre), 1.0f);
}

} // namespace OxLightRender

void OxLight::create(const OxRenderSettings& settings, const QString& shadowMap)
{
    OxRenderer* renderer = settings.getRenderer();
    if (!renderer || !isOn() || !isVisible())
        return;
    const char* shader = getShaderName();
    OxTokenBuffer params;
    const bool falloff = !isDirectional();
    params.addFloat("float intensity", getIntensity() * (falloff ? OxLightRender::falloffScale(*this) : 1.0f));
    params.addColor("color lightcolor", getDiffuseColor());
    const float from[3] = {0.0f, 0.0f, 0.0f};
    const float to[3] = {0.0f, 0.0f, -1.0f};
    params.addFloats("point from", from, 3);
    params.addFloats("point to", to, 3);
    if (getSpreadAngle() > 0.0f) {
        params.addFloat("float coneangle", qDegreesToRadians(getSpreadAngle() * 0.5f));
        params.addFloat("float conedeltaangle", qDegreesToRadians(qMin(5.0f, getSpreadAngle() * 0.25f)));
    }
    if (getShadowType() == Raytraced)
        params.addString("string shadowname", "raytrace");
    else if (getShadowType() == ShadowMap && !shadowMap.isEmpty())
        params.addString("string shadowname", shadowMap.toUtf8());
    renderer->DiTransformBegin();
    renderer->concatTransform(getLightTransform());
    void* handle = renderer->DiLightSourceV(oxDiToken(shader), params.count(), params.tokens(), params.params());
    renderer->DiTransformEnd();
    renderer->DiIlluminate(handle, 1);
}

void OxLight::bakeCreate(const OxBakerSettings& settings, const QString& shadowMap)
{
    create(settings, shadowMap);
}

void OxLight::setShadowTransform(const OxRenderSettings& settings, const OxCamera*)
{
    OxRenderer* renderer = settings.getRenderer();
    if (!renderer || (!isDirectional() && getSpreadAngle() <= 0.0f))
        return;
    OxMatrix3 view = getLightTransform();
    if (isDirectional()) {
        // A parallel view from outside the shadow casters, along the light.
        const OxBox3 box = OxLightRender::renderedBox(getScene(), true);
        const float radius = box.isEmpty() ? 1.0f : qMax(box.getSize().length() * 0.5f, 1e-3f);
        const OxVec3 centre = box.isEmpty() ? OxVec3() : box.getCenter();
        view.setTrans(centre - getWSDirection() * (2.0f * radius));
        renderer->DiScreenWindow(-radius, radius, -radius, radius);
        renderer->DiProjection(oxDiToken("orthographic"), nullptr);
        renderer->DiClipping(radius * 1e-3f, 4.0f * radius);
    } else {
        float fov = getSpreadAngle();
        renderer->DiProjection(oxDiToken("perspective"), "fov", &fov, nullptr);
    }
    renderer->setViewTransform(view);
}

void OxLight::setShadowTransform(const OxBakerSettings& settings, const OxCamera* camera)
{
    setShadowTransform(static_cast<const OxRenderSettings&>(settings), camera);
}
