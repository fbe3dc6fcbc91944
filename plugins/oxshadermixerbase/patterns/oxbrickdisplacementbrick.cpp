/*
 * Declares the ports of a brick wall relief and passes their names to OxPatternCall::make(), which
 * builds the call of oxbrickdisplacement. The two lists are kept by hand, so a parameter added to
 * the constructor reaches the shader function once it is named in getShaderCodeCall() as well.
 */
#include "oxbrickdisplacementbrick.h"

#include "oxbrickparam.h"
#include "oxpatterncall.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxBrickDisplacementBrick::OxBrickDisplacementBrick() : OxDescribedBrick({"Brick Displacement", "Displace/"})
{
    OxUndoStackLock lock;
    setClassFragment("brickdisplacement");
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
    // The five wall parameters from here to rowVary start with the same numbers as in
    // OxBrickBrick, such as 0.25 by 0.08 for a brick. Nothing links the two bricks, so a default
    // changed in one has to be changed in the other for grooves and colours to keep lining up.
    addFloatParameter(noPath, QStringLiteral("jagged"), tr("Jagged"), QStringLiteral("jagged"), 0.006f, 0.006f);
    addFloatParameter(noPath, QStringLiteral("brickWidth"), tr("Brick Width"), QStringLiteral("brickWidth"), 0.25f, 0.25f);
    addFloatParameter(noPath, QStringLiteral("brickHeight"), tr("Brick Height"), QStringLiteral("brickHeight"), 0.08f, 0.08f);
    addFloatParameter(noPath, QStringLiteral("mortarThickness"), tr("Mortar Thickness"), QStringLiteral("mortarThickness"), 0.01f,
                      0.01f);
    addFloatParameter(noPath, QStringLiteral("rowVary"), tr("Row Variance"), QStringLiteral("rowVary"), 0.25f, 0.25f);
    addFloatParameter(noPath, QStringLiteral("pitting"), tr("Pitting"), QStringLiteral("pitting"), 0.5f, 0.5f);
    addFloatParameter(noPath, QStringLiteral("pockfreq"), tr("Pock Frequency"), QStringLiteral("pockfreq"), 10.0f, 10.0f);
    // Stored values live under the property name "grovedepth".
    addFloatParameter(noPath, QStringLiteral("groovedepth"), tr("Groove Depth"), QStringLiteral("grovedepth"), 1.0f, 1.0f);
    addOutParameter(OxBrickParam::Float, QStringLiteral("outDisp"), tr("Displace"), false);
}

OxShaderString* OxBrickDisplacementBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // These are parameter names, not property names, hence "groovedepth" here although its value
    // is stored under another spelling.
    return OxPatternCall::make(*this, "oxbrickdisplacement",
                               {"s", "t", "jagged", "brickWidth", "brickHeight", "mortarThickness", "rowVary", "pitting",
                                "pockfreq", "groovedepth", "outDisp"},
                               varCallNames, varArgNames);
}
