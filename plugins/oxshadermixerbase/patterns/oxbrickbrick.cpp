#include "oxbrickbrick.h"

#include "oxbrickparam.h"
#include "oxpatterncall.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxBrickBrick::OxBrickBrick() : OxDescribedBrick({"Brick", "Patterns/"})
{
    OxUndoStackLock lock;
    setClassFragment("brick");
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
    addColorParameter(noPath, QStringLiteral("brickColor"), tr("Brick Color"), QStringLiteral("brickColor"),
                      QColor(128, 0, 0, 255));
    addColorParameter(noPath, QStringLiteral("mortarColor"), tr("Mortar Color"), QStringLiteral("mortarColor"),
                      QColor(128, 128, 128, 255));
    addFloatParameter(noPath, QStringLiteral("jagged"), tr("Jagged"), QStringLiteral("jagged"), 0.006f, 0.006f);
    addFloatParameter(noPath, QStringLiteral("brickvary"), tr("Brick Variance"), QStringLiteral("brickvary"), 0.3f, 0.3f);
    addFloatParameter(noPath, QStringLiteral("brickWidth"), tr("Brick Width"), QStringLiteral("brickWidth"), 0.25f, 0.25f);
    addFloatParameter(noPath, QStringLiteral("brickHeight"), tr("Brick Height"), QStringLiteral("brickHeight"), 0.08f, 0.08f);
    addFloatParameter(noPath, QStringLiteral("mortarThickness"), tr("Mortar Thickness"), QStringLiteral("mortarThickness"), 0.01f,
                      0.01f);
    addFloatParameter(noPath, QStringLiteral("rowVary"), tr("Row Variance"), QStringLiteral("rowVary"), 0.25f, 0.25f);
    addOutParameter(OxBrickParam::Color, QStringLiteral("outColor"), tr("Color"), false);
}

OxShaderString* OxBrickBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return OxPatternCall::make(*this, "oxbrick",
                               {"s", "t", "brickColor", "mortarColor", "jagged", "brickvary", "brickWidth", "brickHeight",
                                "mortarThickness", "rowVary", "outColor"},
                               varCallNames, varArgNames);
}
