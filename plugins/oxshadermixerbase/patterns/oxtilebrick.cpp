/*
 * Declares the ports of a tile pattern and writes one call of oxtile, leaving the pattern's own
 * work to the class fragment named in the constructor.
 */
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
    // The call looks these ports up by name, so renaming one means changing the list in
    // getShaderCodeCall too.
    addPorts({
        OxBrickPort::in(OxBrickParam::Float, "s", "S", "s"),
        OxBrickPort::in(OxBrickParam::Float, "t", "T", "t"),
        OxBrickPort::colorValue("tileOuterColor", "Tile Outer Color", 0, 0, 0),
        OxBrickPort::colorValue("tileInnerColor", "Tile Inner Color", 0, 0, 128),
        OxBrickPort::colorValue("mortarColor", "Mortar Color", 128, 128, 128),
        OxBrickPort::floatValue("tileSize", "Tile Size", 0.25f),
        OxBrickPort::floatValue("mortarThickness", "Mortar Thickness", 0.01f),
        OxBrickPort::floatRange("rowVary", "Row Variance", 0.0f, 0.0f, 1.0f),
        OxBrickPort::out(OxBrickParam::Color, "outColor", "Color"),
    });
}

OxShaderString* OxTileBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The names are listed in the order the arguments are passed, with outColor, the one output,
    // at the end.
    return OxPatternCall::make(
        *this, "oxtile",
        {"s", "t", "tileOuterColor", "tileInnerColor", "mortarColor", "tileSize", "mortarThickness", "rowVary", "outColor"},
        varCallNames, varArgNames);
}
