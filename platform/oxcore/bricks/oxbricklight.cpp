/*
 * Drives a light from the root brick of its single set, which decides the light's type and cone.
 * create issues that network in the light's own transform and falls back to the plain OxLight when
 * there is no root or no shader file.
 */
#include "oxbricklight.h"

#include "oxbrickset.h"
#include "oxfloatproperty.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxrenderer.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxshaderbrick.h"

OxBrickLight::OxBrickLight(const QString& name) : OxBrickUserElement({{OxBrickSet::Light, OxBrickSet::AreaLight}}, name) {}

int OxBrickLight::getLightType() const
{
    // The root is looked up on each call, so the type follows a change of network; without a root
    // it is NoLight.
    const OxShaderBrick* root = getBrickSet(0)->getRoot();
    return root ? root->lightType() : OxBrickSet::NoLight;
}

bool OxBrickLight::isDirectional() const
{
    return getLightType() == OxBrickSet::DistantLight;
}

// A spot light brick keeps its cone in the property "Spread Angle".
float OxBrickLight::getSpreadAngle() const
{
    const OxShaderBrick* root = getBrickSet(0)->getRoot();
    const auto* spread = root && getLightType() == OxBrickSet::SpotLight
                             ? qobject_cast<const OxFloatProperty*>(root->findProperty(QStringLiteral("Spread Angle")))
                             : nullptr;
    // Zero stands for a light that is no spot, and for a spot whose root lacks a float property of
    // that name.
    return spread ? spread->getValue() : 0.0f;
}

IOxBrickUser* OxBrickLight::createNewUser()
{
    auto* light = new OxBrickLight(getTypeName());
    light->setEditorCopy(true);
    return light;
}

QList<IOxBrickUser*> OxBrickLight::getSceneUsers() const
{
    QList<IOxBrickUser*> users;
    if (oxScene)
        for (OxNode* node : oxScene->getNodeList())
            if (auto* light = qobject_cast<OxBrickLight*>(node))
                users << light;
    return users;
}

void OxBrickLight::create(const OxRenderSettings& settings, const QString& shadowMap)
{
    OxRenderer* renderer = settings.getRenderer();
    if (!renderer || !isOn() || !isVisible())
        return;
    if (!getBrickSet(0)->getRoot()) {
        OxLight::create(settings, shadowMap);
        return;
    }
    // The path is set only while the network is issued and is cleared again on success and failure
    // alike.
    m_shadowMapPath = shadowMap;
    renderer->DiTransformBegin();
    renderer->concatTransform(getLightTransform());
    const bool issued = issueBrickSet(settings, 0);
    // Closed before the result is tested, so the fallback light below is created outside this
    // transform and the begin and end calls stay paired.
    renderer->DiTransformEnd();
    m_shadowMapPath.clear();
    if (!issued) {
        // A network that never compiled still leaves the scene lit; one
        // that sits out the pass does not.
        if (getBrickSet(0)->getShaderFile().isEmpty())
            OxLight::create(settings, shadowMap);
        return;
    }
    // A set that was issued but has no light handle is not switched on.
    if (getBrickSet(0)->getLightHandle())
        renderer->DiIlluminate(getBrickSet(0)->getLightHandle(), 1);
}
