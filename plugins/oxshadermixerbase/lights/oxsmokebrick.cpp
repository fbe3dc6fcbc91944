/*
 * Emits a single call to oxsmoke, which comes with the class fragment "smoke". The constructor
 * registers the inputs and outputs, many of them from tables, and getShaderCodeCall looks each one
 * up again by argument name to fill the call. The names in the tables, the constructor and
 * kSmokeCallArgs therefore have to agree, and the order of kSmokeCallArgs has to follow the
 * function's parameters.
 */
#include "oxsmokebrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxoutfile.h"
#include "oxparamrecords.h"
#include "oxpropertyparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const short kSmokeSection = 48;

struct SmokeFloat {
    const char* argName;
    // Marked for translation in the OxSmokeBrick context, the one tr() uses when the constructor
    // looks the label up.
    const char* label;
    float value;
    bool connectable;
};

// Separate from kSmokeNoise because the scatter colour is registered between the two groups.
const SmokeFloat kSmokeDensities[] = {
    {"opacDensity", QT_TRANSLATE_NOOP("OxSmokeBrick", "Opacity Density"), 0.25f, true},
    {"lightDensity", QT_TRANSLATE_NOOP("OxSmokeBrick", "Light Density"), 0.4f, true},
    {"integstart", QT_TRANSLATE_NOOP("OxSmokeBrick", "Integration Start"), 3, true},
    {"integend", QT_TRANSLATE_NOOP("OxSmokeBrick", "Integration End"), 6, true},
    {"stepsize", QT_TRANSLATE_NOOP("OxSmokeBrick", "Step Size"), 0.1f, true},
    {"maxsteps", QT_TRANSLATE_NOOP("OxSmokeBrick", "Max Steps"), 100, true},
};

const SmokeFloat kSmokeNoise[] = {
    {"smokeoctaves", QT_TRANSLATE_NOOP("OxSmokeBrick", "Octaves"), 4, false},
    {"smokefreq", QT_TRANSLATE_NOOP("OxSmokeBrick", "Frequency"), 3, false},
    {"smokevary", QT_TRANSLATE_NOOP("OxSmokeBrick", "Smoke Variance"), 1, false},
};

// The arguments of oxsmoke after the point, in order.
const char* const kSmokeCallArgs[] = {
    "I",        "Ci",      "Oi",           "opacDensity", "lightDensity", "integstart",  "integend",          "stepsize",
    "maxsteps", "scatter", "smokeoctaves", "smokefreq",   "smokevary",    "outputColor", "outputOpacityColor"};
} // namespace

OxSmokeBrick::OxSmokeBrick() : OxDescribedBrick({"Smoke", "Volume/", OxBrickSet::AnyShader})
{
    setClassFragment("smoke");
    // Section 48 holds no records; any it carries are skipped.
    addMemberPointers(kSmokeSection, {});
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("P"), tr("P"), QStringLiteral("P"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("I"), tr("I"), QStringLiteral("I"));
    addDefaultInParameter(OxBrickParam::Color, QStringLiteral("Ci"), tr("Ci"), QStringLiteral("Ci"));
    addDefaultInParameter(OxBrickParam::Color, QStringLiteral("Oi"), tr("Oi"), QStringLiteral("Oi"));
    // Generic, so that tables of different lengths, here six and three entries, both arrive as
    // arrays the range loop can walk.
    const auto addFloats = [this](const auto& floats) {
        for (const SmokeFloat& smokeFloat : floats) {
            const QString argName = QLatin1String(smokeFloat.argName);
            addFloatParameter(QString(), argName, tr(smokeFloat.label), argName, smokeFloat.value, smokeFloat.value)
                ->setConnectable(smokeFloat.connectable);
        }
    };
    addFloats(kSmokeDensities);
    addColorParameter(QString(), QStringLiteral("scatter"), tr("Scatter"), QStringLiteral("scatter"), QColor(255, 255, 255, 0));
    addFloats(kSmokeNoise);
    // The results come back through these two, the last arguments of the call, so the generated
    // line assigns nothing itself.
    addOutParameter(OxBrickParam::Color, QStringLiteral("outputColor"), tr("Color"), false);
    addOutParameter(OxBrickParam::Color, QStringLiteral("outputOpacityColor"), tr("Opacity"), false);
}

OxShaderString* OxSmokeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The point opens the list without a comma and each later name brings its own, giving 16
    // arguments in all.
    QString code = QStringLiteral("oxsmoke(%1").arg(getVarName(QStringLiteral("P"), varCallNames, varArgNames));
    for (const char* argName : kSmokeCallArgs)
        code += QStringLiteral(",%1").arg(getVarName(QLatin1String(argName), varCallNames, varArgNames));
    return new OxShaderString(code + QStringLiteral(");"));
}
