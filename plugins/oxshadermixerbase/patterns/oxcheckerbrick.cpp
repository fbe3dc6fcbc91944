/*
 * Declares the ports of a two-colour checkerboard and builds the call of the shader function
 * ox_antialiased_checker from their names. The constructor also selects the class fragment
 * "checker", a name separate from that of the function. getShaderCodeCall() has no choices to
 * make: the same eleven names go to OxPatternCall::make() for each brick.
 */
#include "oxcheckerbrick.h"

#include "oxbrickparam.h"
#include "oxpatterncall.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxCheckerBrick::OxCheckerBrick() : OxDescribedBrick({"Checker", "Patterns/"})
{
    OxUndoStackLock lock;
    setClassFragment("checker");
    const QString noPath = QStringLiteral("");
    // The four inputs up to t default to the shader variables they are named after, so an
    // unconnected brick still has a normal, a view vector and texture coordinates to work with.
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("Nn"), tr("Nn"), QStringLiteral("Nn"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("I"), tr("I"), QStringLiteral("I"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
    // The two tiles start as opaque white and opaque black.
    addColorParameter(noPath, QStringLiteral("tile1"), tr("First Checker Color"), QStringLiteral("tile1"),
                      QColor(255, 255, 255, 255));
    addColorParameter(noPath, QStringLiteral("tile2"), tr("Second Checker Color"), QStringLiteral("tile2"), QColor(0, 0, 0, 255));
    // Both directions start at 8 and reset to 8; the offsets below start at zero, which leaves the
    // pattern unshifted.
    addFloatParameter(noPath, QStringLiteral("sFreq"), tr("Horizontal Checkers"), QStringLiteral("sFreq"), 8.0f, 8.0f);
    addFloatParameter(noPath, QStringLiteral("tFreq"), tr("Vertical Checkers"), QStringLiteral("tFreq"), 8.0f, 8.0f);
    addFloatParameter(noPath, QStringLiteral("sOffset"), tr("Horizontal Offset"), QStringLiteral("sOffset"), 0.0f, 0.0f);
    addFloatParameter(noPath, QStringLiteral("tOffset"), tr("Vertical Offset"), QStringLiteral("tOffset"), 0.0f, 0.0f);
    addOutParameter(OxBrickParam::Color, QStringLiteral("checker"), tr("Checker"), false);
}

OxShaderString* OxCheckerBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The order matches the constructor's, with the output "checker" last.
    return OxPatternCall::make(*this, "ox_antialiased_checker",
                               {"Nn", "I", "s", "t", "tile1", "tile2", "sFreq", "tFreq", "sOffset", "tOffset", "checker"},
                               varCallNames, varArgNames);
}
