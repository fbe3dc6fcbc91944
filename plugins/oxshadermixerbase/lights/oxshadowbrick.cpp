/*
 * Emits a shadow lookup for a light shader and picks, for each brick set, what that lookup reads.
 * The choice is made when render settings are applied: shadowSource goes from the set's root to
 * the light that owns it, and the result is stored in the oxshadowmap token. The generated block
 * passes that token to shadow(), scales the answer by the intensity and blends the light and
 * shadow colours with it. The scaled amount is also left in __inShadow, which OxShadowCatcherBrick
 * reads from the surface side.
 */
#include "oxshadowbrick.h"

#include "oxbricklight.h"
#include "oxbrickset.h"
#include "oxoutparam.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kShadow = QStringLiteral("shadow");
const QString kShadowLightColor = QStringLiteral("lightcolor");
const QString kShadowIntensity = QStringLiteral("shadowintensity");
const QString kShadowColor = QStringLiteral("shadowcolor");
const QString kShadowSamples = QStringLiteral("samples");
const QString kShadowBlur = QStringLiteral("blur");
const QString kShadowBias = QStringLiteral("bias");
// The same name is spelled out in kShadowTokens and in both generated shadow() calls; change them
// all together.
const QString kShadowMapToken = QStringLiteral("oxshadowmap");
const OxClassToken kShadowTokens[] = {{"oxshadowmap", OxBrickParam::String, "\"\""}};

// The shadow source of the light that owns `set`: its map when it has one
// and is not a point light, "" when it casts no shadows, else ray tracing.
QString shadowSource(const OxBrickSet* set)
{
    const OxShaderBrick* root = set ? set->getRoot() : nullptr;
    const auto* light = root ? qobject_cast<const OxBrickLight*>(root->getElementParent()) : nullptr;
    const QString raytrace = QStringLiteral("raytrace");
    if (!light)
        return raytrace;
    const QString map = light->getShadowMapPath();
    // All three conditions must hold. A light set to shadow maps falls through to ray tracing when
    // it has no path or is a point light.
    if (!map.isEmpty() && light->getShadowType() == OxLight::ShadowMap && light->getLightType() != OxBrickSet::PointLight)
        return map;
    if (light->getShadowType() == OxLight::None)
        return QString();
    return raytrace;
}
} // namespace

OxShadowBrick::OxShadowBrick()
    : OxDescribedBrick({"Shadows - Standard", "Lighting/", OxBrickSet::AnyShader, 0, false, 0, kShadowTokens, 1})
{
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    // Records are keyed by enumerator, not by the order of these calls: LightColor is recorded
    // second but comes last in Member.
    m_members.set(Shadow, addOutParameter(OxBrickParam::Color, kShadow, tr("Shadow"), false), OxParamRecords::OutputKind);
    addOutParameter(OxBrickParam::Color, QStringLiteral("__inShadow"), tr("In Shadow"), true);
    m_members.set(
        LightColor,
        addColorParameter(QString(), kShadowLightColor, tr("Light Color"), kShadowLightColor, QColor(255, 255, 255, 255)),
        OxParamRecords::PropertyKind);
    m_members.set(ShadowIntensity, addFloatParameter(QString(), kShadowIntensity, tr("Shadow Intensity"), kShadowIntensity, 1, 1),
                  OxParamRecords::PropertyKind);
    m_members.set(ShadowColor, addColorParameter(QString(), kShadowColor, tr("Shadow Color"), kShadowColor, QColor(0, 0, 0, 255)),
                  OxParamRecords::PropertyKind);
    m_members.set(Samples, addIntParameter(QString(), kShadowSamples, tr("Samples"), kShadowSamples, 4, 4, 0, 256, true),
                  OxParamRecords::PropertyKind);
    m_members.set(Blur, addFloatParameter(QString(), kShadowBlur, tr("Blur"), kShadowBlur, 0, 0), OxParamRecords::PropertyKind);
    // -1 leaves the bias to the renderer.
    m_members.set(Bias, addFloatParameter(QString(), kShadowBias, tr("Bias"), kShadowBias, -1, -1), OxParamRecords::PropertyKind);
}

void OxShadowBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    // Without a set there is nowhere to store the token, but the base call still runs.
    if (set)
        set->setStringToken(kShadowMapToken, shadowSource(set));
    OxShaderBrick::setBrickRenderSettings(set, renderer);
}

OxShaderString* OxShadowBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const QString& arg) { return getVarName(arg, varCallNames, varArgNames); };
    OxScript script;
    // The braces keep names such as samples and result local to this brick's code.
    script.addLine(QStringLiteral("{"));
    script.addLine(QStringLiteral("float samples = %1;").arg(var(kShadowSamples)));
    script.addLine(QStringLiteral("float bias = %1;").arg(var(kShadowBias)));
    script.addLine(QStringLiteral("float blur = %1;").arg(var(kShadowBlur)));
    script.addLine(QStringLiteral("color shadowcolor = %1;").arg(var(kShadowColor)));
    script.addLine(QStringLiteral("color lightcolor = %1;").arg(var(kShadowLightColor)));
    script.addLine(QStringLiteral("color shadowintensity = %1;").arg(var(kShadowIntensity)));
    script.addLine(QStringLiteral("color result = 1;"));
    // Tested when the shader runs. Only exactly -1 drops the bias argument; 0 or -2 would be
    // passed on.
    script.addLine(QStringLiteral("if ( bias != -1 ) {"));
    // Ps, the point being lit, is meaningful only inside a light's illuminate or solar block, so
    // this text must land there. The blur input is in degrees.
    script.addLine(
        QStringLiteral("result = shadow( oxshadowmap, Ps, \"samples\", samples, \"blur\", radians(blur), \"bias\", bias );"));
    script.addLine(QStringLiteral("}"));
    script.addLine(QStringLiteral("else {"));
    script.addLine(QStringLiteral("result = shadow( oxshadowmap, Ps, \"samples\", samples, \"blur\", radians(blur) );"));
    script.addLine(QStringLiteral("}"));
    // shadow() gives 1 for full shadow. With a result of 0.8 and an intensity of 0.5, __inShadow
    // is 0.4, and the default white and black then blend to 0.6. The name is written directly, not
    // through getVarName, so it must match the output added in the constructor.
    script.addLine(QStringLiteral("__inShadow = mix( 0, result, shadowintensity );"));
    script.addLine(QStringLiteral("result = mix( shadowcolor, lightcolor, 1 - __inShadow );"));
    script.addLine(QStringLiteral("%1 = result;").arg(var(kShadow)));
    script.addLine(QStringLiteral("}"));
    return new OxShaderString(script.getCode());
}
