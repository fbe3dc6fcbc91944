/*
 * Generates shader code that blends a colour and an opacity according to depth. The constructor
 * declares the inputs, with shader variables as defaults for point, colour and opacity, and the
 * two outputs. getShaderCodeCall resolves their names and writes one braced block: it first
 * computes a blend factor from the depth, then uses that factor for both outputs.
 */
#include "oxdepthcuebrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kCuePoint = QStringLiteral("P");
const QString kCueColorIn = QStringLiteral("cIn");
const QString kCueOpacityIn = QStringLiteral("oIn");
const QString kCueMin = QStringLiteral("minDistance");
const QString kCueMax = QStringLiteral("maxDistance");
const QString kCueBackground = QStringLiteral("background");
const QString kCueColorOut = QStringLiteral("cOut");
const QString kCueOpacityOut = QStringLiteral("oOut");
} // namespace

OxDepthCueBrick::OxDepthCueBrick() : OxDescribedBrick({"Depth Cue", "Volume/", OxBrickSet::AnyShader})
{
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, kCuePoint, tr("P"), QStringLiteral("P"));
    addDefaultInParameter(OxBrickParam::Color, kCueColorIn, tr("Ci"), QStringLiteral("Ci"));
    addDefaultInParameter(OxBrickParam::Color, kCueOpacityIn, tr("Oi"), QStringLiteral("Oi"));
    // Both distances are compared with the result of depth(), which runs from 0 at the near
    // clipping plane to 1 at the far one, so they are not scene units. The defaults 0 and 1 spread
    // the fade over that whole range.
    addFloatParameter(QString(), kCueMin, tr("Minimum Distance"), kCueMin, 0, 0, -1, 1, true);
    addFloatParameter(QString(), kCueMax, tr("Maximum Distance"), kCueMax, 1, 1, -1, 1, true);
    addColorParameter(QString(), kCueBackground, tr("Background"), kCueBackground, QColor(0, 0, 0, 255));
    addOutParameter(OxBrickParam::Color, kCueColorOut, tr("Color"), false);
    addOutParameter(OxBrickParam::Color, kCueOpacityOut, tr("Opacity"), false);
}

// The closing brace shares the opacity statement's line.
OxShaderString* OxDepthCueBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const QString& argName) { return getVarName(argName, varCallNames, varArgNames); };
    OxScript script;
    // The braces make d local, so several of these bricks in one shader do not declare it twice.
    script.addLine(QStringLiteral("{"));
    // With minimum 0.2 and maximum 0.8, depth 0.5 gives 0.3 / 0.6 = 0.5, a half blend. The clamp
    // holds nearer points at 0, which leaves the inputs unchanged, and farther ones at 1. The
    // minimum appears twice, as the start of the fade and in its length.
    script.addLine(QStringLiteral("float d = clamp( (depth(%1) - %2 ) / (%3 - %4), 0.0, 1.0);")
                       .arg(var(kCuePoint))
                       .arg(var(kCueMin))
                       .arg(var(kCueMax))
                       .arg(var(kCueMin)));
    script.addLine(
        QStringLiteral("%1 = mix( %2, %3, d );").arg(var(kCueColorOut)).arg(var(kCueColorIn)).arg(var(kCueBackground)));
    // Opacity moves towards full white by the same factor, so a point that has faded completely to
    // the background is also opaque.
    script.addLine(QStringLiteral("%1 = mix( %2,color(1,1,1),d);").arg(var(kCueOpacityOut)).arg(var(kCueOpacityIn)) +
                   QStringLiteral("}"));
    return new OxShaderString(script.getCode());
}
