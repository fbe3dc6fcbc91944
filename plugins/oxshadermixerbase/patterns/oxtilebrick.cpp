#include "oxtilebrick.h"

#include "oxbrickparam.h"
#include "oxpatterncall.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxTileBrick::OxTileBrick() : OxDescribedBrick({"Tile", "Patterns/"})
{
    OxUndoStackLock lock;
    setClassFragment("tile");
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
    addColorParameter(noPath, QStringLiteral("tileOuterColor"), tr("Tile Outer Color"), QStringLiteral("tileOuterColor"),
                      QColor(0, 0, 0, 255));
    addColorParameter(noPath, QStringLiteral("tileInnerColor"), tr("Tile Inner Color"), QStringLiteral("tileInnerColor"),
                      QColor(0, 0, 128, 255));
    addColorParameter(noPath, QStringLiteral("mortarColor"), tr("Mortar Color"), QStringLiteral("mortarColor"),
                      QColor(128, 128, 128, 255));
    addFloatParameter(noPath, QStringLiteral("tileSize"), tr("Tile Size"), QStringLiteral("tileSize"), 0.25f, 0.25f);
    addFloatParameter(noPath, QStringLiteral("mortarThickness"), tr("Mortar Thickness"), QStringLiteral("mortarThickness"), 0.01f,
                      0.01f);
    addFloatParameter(noPath, QStringLiteral("rowVary"), tr("Row Variance"), QStringLiteral("rowVary"), 0.0f, 0.0f, 0.0f, 1.0f,
                      true);
    addOutParameter(OxBrickParam::Color, QStringLiteral("outColor"), tr("Color"), false);
}

OxShaderString* OxTileBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return OxPatternCall::make(
        *this, "oxtile",
        {"s", "t", "tileOuterColor", "tileInnerColor", "mortarColor", "tileSize", "mortarThickness", "rowVary", "outColor"},
        varCallNames, varArgNames);
}
