/*
 * Generates the text of a volume march in pieces that go around the networks feeding each stage.
 * getShaderCodeCall opens a shadow function; the shadow scope finishes that function and starts
 * the main march; the step scope hands over colour and density; the result scope ends the march
 * and copies out the totals. The pieces nest correctly only in that order, because what one opens
 * a later one closes. The two shadow switches decide which fragment the march gets, so changing
 * either invalidates the generated files.
 */
#include "oxraymarcherbrick.h"

#include "oxassertcast.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxoutfile.h"
#include "oxoutparam.h"
#include "oxparamrecords.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const short kMarcherSection = 48;
// Positions in the pointer list given to addMemberPointers, whose callback receives them as its
// index; keep both in the same order.
enum MarcherRecord : short { SelfShadowRecord = 0, DetectShadowsRecord = 1 };
enum MarcherScope { ShadowScope = 0, StepScope = 1, ResultScope = 2, ScopeCount = 3 };
const QString kShadowFunctionMarker = QStringLiteral("[~shadowFunc~]");

struct MarcherFloat {
    // Also the key for getVarName, so renaming an entry means renaming it in kMarchSettings,
    // marchOpening and getScopedShaderCodeCall too.
    const char* argName;
    const char* label;
    float value;
    bool connectable;
    // Handed to setScope as it stands; -1 is none of the three values in MarcherScope.
    int scope;
};

// The float inputs after the smoke colour, in connector order.
const MarcherFloat kMarcherFloats[] = {
    {"density", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Smoke Denisty"), 1, true, StepScope},
    {"accelerator", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Accelerator"), 1, false, ShadowScope},
    {"stepsize", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Step Size"), 0.1f, false, ShadowScope},
    {"maxdist", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Max Distance"), 1e10f, false, ShadowScope},
    {"mindist", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Min Distance"), 0.01f, true, -1},
    {"shadow_density", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Shadow Density"), 0, true, ShadowScope},
    {"shadow_accelerator", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Shadow Accelerator"), 1, false, ShadowScope},
    {"shadow_stepsize", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Shadow Step Size"), 0.1f, false, ShadowScope},
    {"shadow_maxdist", QT_TRANSLATE_NOOP("OxRayMarcherBrick", "Shadow Max Distance"), 1e10f, false, ShadowScope},
};

// The march settings declared before the loop: (variable, parameter).
const std::pair<const char*, const char*> kMarchSettings[] = {
    {"shadow_stepsize", "shadow_stepsize"},
    {"shadow_accelerator", "shadow_accelerator"},
    {"shadow_dist", "shadow_maxdist"},
    {"accelerator", "accelerator"},
    {"stepsize", "stepsize"},
    {"maxdist", "maxdist"},
    {"mindist", "mindist"},
};

const char* const kMarchPoints[] = {"ShaderRayMarchPoint", "CurrentRayMarchPoint"};
} // namespace

OxRayMarcherBrick::OxRayMarcherBrick()
    : OxDescribedBrick({"Ray Marcher", "Volume/", OxBrickSet::AnyShader, 0, true, ScopeCount}), m_shadowFunction(getNewToken())
{
    // A restored property may be a different object from the one addShadowSwitch connected, so the
    // signal is connected again here. UniqueConnection keeps an unchanged property from calling
    // invalidateFiles twice; Qt can detect such duplicates only for member function slots, so a
    // lambda would not do.
    addMemberPointers(kMarcherSection, {m_selfShadow, m_detectShadows}, [this](short index, OxBase*) {
        const QPointer<OxBoolProperty>& restored = index == SelfShadowRecord ? m_selfShadow : m_detectShadows;
        if (restored)
            connect(restored.data(), &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles,
                    Qt::UniqueConnection);
    });
    OxUndoStackLock lock;
    m_selfShadow = addShadowSwitch(QStringLiteral("Self Shadow"));
    m_detectShadows = addShadowSwitch(QStringLiteral("Detect Shadows"));
    addColorParameter(QString(), QStringLiteral("smokeColor"), tr("Smoke Color"), QStringLiteral("smokeColor"),
                      QColor(255, 255, 255, 255))
        ->setScope(StepScope);
    for (const MarcherFloat& marcherFloat : kMarcherFloats) {
        const QString argName = QLatin1String(marcherFloat.argName);
        OxPropertyParam* param =
            addFloatParameter(QString(), argName, tr(marcherFloat.label), argName, marcherFloat.value, marcherFloat.value);
        param->setConnectable(marcherFloat.connectable);
        param->setScope(marcherFloat.scope);
    }
    // Bricks feeding a step or the shadow march read the march point in both spaces.
    for (int scope : {StepScope, ShadowScope})
        for (const char* point : kMarchPoints)
            addScopedParam(OxBrickParam::Point, QLatin1String(point), scope);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("P"), tr("P"), QStringLiteral("P"))->setScope(ShadowScope);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("I"), tr("I"), QStringLiteral("I"))->setScope(ShadowScope);
    addOutParameter(OxBrickParam::Color, QStringLiteral("cOut"), tr("Ci"), false)->setScope(ResultScope);
    addOutParameter(OxBrickParam::Color, QStringLiteral("oOut"), tr("0i"), false)->setScope(ResultScope);
}

OxBoolProperty* OxRayMarcherBrick::addShadowSwitch(const QString& name)
{
    auto* property = new OxBoolProperty(name, false, false, true);
    addProperty(property);
    connect(property, &OxProperty::currentValueChanged, this, &OxShaderBrick::invalidateFiles);
    return property;
}

// No variable is looked up here, so both name lists go unused. The name put in for the marker must
// equal the one marchOpening puts in the self-shadowing fragment, which is why both take it from
// m_shadowFunction.
OxShaderString* OxRayMarcherBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    OxScript script;
    script.addCode(lookupShaderFragment("raymarchershadowfunc").replace(kShadowFunctionMarker, m_shadowFunction));
    script.addLine(QString());
    return new OxShaderString(script.getCode());
}

QString OxRayMarcherBrick::marchOpening(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* arg) { return getVarName(QLatin1String(arg), varCallNames, varArgNames); };
    // Read once, so both switches answer for the same moment.
    const bool detectShadows = m_detectShadows && m_detectShadows->getBoolValue();
    const bool shadowing = detectShadows && m_selfShadow && m_selfShadow->getBoolValue();
    OxScript script;
    // This still belongs to the shadow function, after the network feeding shadow_density; the
    // fragment that follows ends the function.
    script.addLine(QStringLiteral("dtau = %1;").arg(var("shadow_density")));
    script.addCode(lookupShaderFragment("raymarchershadowfuncend"));
    script.addLine(QString());
    script.addLine(QStringLiteral("{"));
    // Variable and parameter names differ in one entry: shadow_dist takes the value of
    // shadow_maxdist.
    for (const auto& setting : kMarchSettings)
        script.addLine(QStringLiteral("uniform float %1 = %2;").arg(QLatin1String(setting.first), var(setting.second)));
    script.addLine(QStringLiteral("point Pin = %1;").arg(var("P")));
    script.addLine(QStringLiteral("vector Iin = %1;").arg(var("I")));
    script.addLine(QString());
    script.addCode(lookupShaderFragment("raymarchertop"));
    // Self Shadow counts only together with Detect Shadows. Self on and detect off adds neither
    // fragment, detect alone adds the one without a shadow function, and both add the one that
    // names it. A missing property reads as off.
    if (shadowing)
        script.addCode(lookupShaderFragment("raymarchermidshadow").replace(kShadowFunctionMarker, m_shadowFunction));
    else if (detectShadows)
        script.addCode(lookupShaderFragment("raymarchermid"));
    return script.getCode();
}

OxShaderString* OxRayMarcherBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                           int scope) const
{
    const auto var = [&](const char* arg) { return getVarName(QLatin1String(arg), varCallNames, varArgNames); };
    OxScript script;
    switch (scope) {
    case ShadowScope:
        return new OxShaderString(marchOpening(varCallNames, varArgNames));
    case StepScope:
        script.addLine(QStringLiteral("smokecolor = %1;").arg(var("smokeColor")));
        script.addLine(QStringLiteral("dtau = %1;").arg(var("density")));
        break;
    case ResultScope:
        script.addCode(lookupShaderFragment("raymarcherend"));
        script.addLine(QStringLiteral("%1 = Cv;").arg(var("cOut")));
        script.addLine(QStringLiteral("%1 = Ov;").arg(var("oOut")));
        // Closes the block opened in marchOpening. Whatever was declared there, such as Pin, ends
        // here, so the results are copied out first.
        script.addLine(QStringLiteral("}"));
        break;
    // An unknown scope yields an object with empty text, not a null pointer.
    default:
        break;
    }
    return new OxShaderString(script.getCode());
}

// Unlike the override in OxShadowBrick, this one does not pass the call on to OxShaderBrick, so
// the base handling is skipped.
void OxRayMarcherBrick::setBrickRenderSettings(OxBrickSet*, OxRenderer*) {}
