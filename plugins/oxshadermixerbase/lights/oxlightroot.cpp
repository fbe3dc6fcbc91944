/*
 * Supplies the light bricks with ready-made parameters, pieces of shader text and renderer
 * settings. A brick adds parameters through the add functions, writes its code from the same
 * argument names, and later hands its sample mode and illumination back to be turned into
 * attributes and tokens. The text pieces depend on one another: tintLine declares the tint,
 * lightTop supplies the emission block, and the scope endings assign shad, then Cl, and close the
 * braces. The functions keep no state and work on the brick, set or renderer they are given.
 */
#include "oxlightroot.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxenumproperty.h"
#include "oxpropertyparam.h"
#include "oxrenderer.h"
#include "oxshaderbrick.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"

#include <QColor>
#include <QCoreApplication>

namespace OxLightRoot {

const QString kTint = QStringLiteral("tint");
const QString kShadow = QStringLiteral("shad");
const QString kIntensity = QStringLiteral("intensity");
const QString kColor = QStringLiteral("color");
const QString kDecay = QStringLiteral("decay");
const QString kSampleMode = QStringLiteral("sampleMode");
const QString kIllumination = QStringLiteral("Illumination");
const QString kRootSettings = QStringLiteral("rootSettings");

namespace {

enum Scope { ShadowScope = 0, LightScope = 1 };

// Free functions have no QObject::tr, so this one supplies a fixed translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("OxLightRoot", text);
}

const QColor kWhite(255, 255, 255, 255);

} // namespace

OxPropertyParam* addTint(OxShaderBrick* brick)
{
    // No scope is set, unlike for the shadow, intensity and colour, because tintLine reads the
    // tint ahead of the emission block.
    return brick->addColorParameter(QString(), kTint, tr("Tint"), QStringLiteral("tint"), kWhite);
}

OxPropertyParam* addShadow(OxShaderBrick* brick)
{
    OxPropertyParam* shadow = brick->addColorParameter(QString(), kShadow, tr("Shadow"), QStringLiteral("shadow"), kWhite);
    shadow->setScope(ShadowScope);
    return shadow;
}

OxPropertyParam* addIntensity(OxShaderBrick* brick, float defaultValue)
{
    OxPropertyParam* intensity =
        brick->addFloatParameter(QString(), kIntensity, tr("Intensity"), QStringLiteral("intensity"), defaultValue, defaultValue);
    intensity->setScope(LightScope);
    return intensity;
}

OxPropertyParam* addColor(OxShaderBrick* brick)
{
    OxPropertyParam* color = brick->addColorParameter(QString(), kColor, tr("Light Color"), QStringLiteral("color"), kWhite);
    color->setScope(LightScope);
    return color;
}

OxDefaultInParam* addDecayExpression(OxShaderBrick* brick)
{
    // The expression depends on the length of L: a length of 10 gives 0.01, so an intensity of
    // 1000 arrives as 10.
    OxDefaultInParam* decay =
        brick->addDefaultInParameter(OxBrickParam::Float, kDecay, tr("Decay(1/r^2)"), QStringLiteral("1/pow( length( L ), 2 )"));
    decay->setScope(LightScope);
    return decay;
}

OxPropertyParam* addSampleMode(OxShaderBrick* brick)
{
    // setSamplingStrategy switches on the position in this list, so the entries must keep their
    // order.
    OxPropertyParam* sampleMode =
        brick->addEnumPropertyParameter(QString(), kSampleMode, tr("Sample Mode"), QStringLiteral("sampleMode"),
                                        {QStringLiteral("Light Source"), QStringLiteral("Illuminance")}, 0, 0);
    makeRenderOnly(sampleMode);
    return sampleMode;
}

OxPropertyParam* addIllumination(OxShaderBrick* brick)
{
    // The list starts at 3, "On", and setIlluminationTokens depends on these positions.
    OxPropertyParam* illumination = brick->addEnumPropertyParameter(
        QString(), kIllumination, tr("Illumination"), QStringLiteral("Illumination"),
        {QStringLiteral("Off"), QStringLiteral("Diffuse Only"), QStringLiteral("Specular Only"), QStringLiteral("On")}, 3, 3);
    illumination->setPublished(false);
    illumination->setConnectable(false);
    return illumination;
}

OxDefaultInParam* addRootSettings(OxShaderBrick* brick, const QString& expression)
{
    OxDefaultInParam* settings =
        brick->addDefaultInParameter(OxBrickParam::Float, kRootSettings, tr("Root Settings"), expression);
    settings->setPublished(false);
    return settings;
}

void makeRenderOnly(OxBrickParam* param)
{
    param->setConnectable(false);
    param->setShaderParameter(false);
}

void addLightVectors(OxShaderBrick* brick)
{
    for (int scope : {ShadowScope, LightScope}) {
        brick->addScopedParam(OxBrickParam::Vector, QStringLiteral("L"), scope);
        brick->addScopedParam(OxBrickParam::Vector, QStringLiteral("I"), scope);
    }
}

QString tintLine(const QString& tint)
{
    return QStringLiteral("color tint = ") + tint + QStringLiteral(";\n");
}

QString lightTop(const QString& emissionCall, const QString& gelBlock)
{
    // Each occurrence of a marker is replaced. Without a gel block the empty string just removes
    // the gel marker.
    QString code = lookupShaderFragment("lighttop");
    code.replace(QStringLiteral("[~callline~]"), emissionCall);
    code.replace(QStringLiteral("[~gel~]"), gelBlock);
    return code;
}

QString shadowScopeEnd(const QString& shadow)
{
    return QStringLiteral("shad = %1;\n}\n").arg(shadow);
}

OxShaderString* decayedLightScopeCode(const QStringList& varCallNames, const QStringList& varArgNames, int scope)
{
    const auto var = [&](const QString& name) { return OxShaderBrick::getVarName(name, varCallNames, varArgNames); };
    // Each branch returns a new object, so the result is never null, even for a scope without
    // code.
    switch (scope) {
    case 0:
        return new OxShaderString(shadowScopeEnd(var(kShadow)));
    case 1:
        // The three-argument arg fills all places in one pass, so a % sequence inside a name is
        // not expanded again.
        return new OxShaderString(
            QStringLiteral("Cl = tint * shad * %1 * %2 * %3;\n}\n").arg(var(kIntensity), var(kColor), var(kDecay)));
    default:
        return new OxShaderString;
    }
}

// The order matters: the point light takes the address of the second entry to get "from" alone.
const OxClassToken kLightTokens[2] = {
    {"to", OxBrickParam::Point, "point \"shader\" ( 0, 0, -1 )"},
    {"from", OxBrickParam::Point, "point \"shader\" ( 0, 0, 0 )"},
};

void setSamplingStrategy(const OxBrickParam* sampleMode, OxBrickSet* set)
{
    // A null parameter, or one without a list property behind it, gives null here and leaves the
    // set as it was.
    const OxEnumProperty* list = propertyBehind<OxEnumProperty>(sampleMode);
    if (!list || !set)
        return;
    switch (list->getValue()) {
    case 0:
        set->setStringAttrib(QStringLiteral("light"), QStringLiteral("string samplingstrategy"), QStringLiteral("lightsource"));
        break;
    case 1:
        set->setStringAttrib(QStringLiteral("light"), QStringLiteral("string samplingstrategy"), QStringLiteral("illuminance"));
        break;
    default:
        break;
    }
}

void setIlluminationTokens(const OxBrickParam* illumination, OxBrickSet* set)
{
    if (!set)
        return;
    const OxEnumProperty* list = propertyBehind<OxEnumProperty>(illumination);
    const int value = list ? list->getValue() : 3;
    // 0 "Off", 1 "Diffuse Only", 2 "Specular Only", 3 "On".
    const bool diffuse = value == 1 || value == 3;
    // The tokens say what is excluded, so the flags are inverted: "Diffuse Only" gives
    // __nonspecular 1 and __nondiffuse 0, and "Off" or a value outside 0 to 3 gives 1 for both.
    const bool specular = value == 2 || value == 3;
    set->setFloatToken(QStringLiteral("__nonspecular"), specular ? 0.0f : 1.0f);
    set->setFloatToken(QStringLiteral("__nondiffuse"), diffuse ? 0.0f : 1.0f);
}

void setEmitPhotons(OxBrickSet* set, bool on)
{
    if (set)
        set->setStringAttrib(QStringLiteral("light"), QStringLiteral("emitphotons"),
                             on ? QStringLiteral("on") : QStringLiteral("off"));
}

void setLightSettings(const OxBrickParam* sampleMode, const OxBrickParam* illumination, OxBrickSet* set)
{
    setSamplingStrategy(sampleMode, set);
    setIlluminationTokens(illumination, set);
    setEmitPhotons(set, true);
}

void setPhotonLightSettings(const OxBrickParam* sampleMode, const OxBrickParam* illumination, OxBrickSet* set,
                            OxRenderer* renderer)
{
    setEmitPhotons(set, false);
    setSamplingStrategy(sampleMode, set);
    setIlluminationTokens(illumination, set);
    makeVisibleToPhotons(renderer);
}

void makeVisibleToPhotons(OxRenderer* renderer)
{
    int visible = 1;
    // The value is passed by address, and the null pointer ends the argument list.
    if (renderer)
        renderer->DiAttribute(oxDiToken("visibility"), oxDiToken("integer photon"), &visible, nullptr);
}

} // namespace OxLightRoot
