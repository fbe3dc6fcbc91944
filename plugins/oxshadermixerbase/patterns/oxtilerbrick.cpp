/*
 * Writes two assignments of the same form, one for s and one for t, that scale a coordinate, shift
 * it and wrap it into one tile.
 */
#include "oxtilerbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxTilerBrick::OxTilerBrick() : OxDescribedBrick({"Tiler", "Patterns/"})
{
    OxUndoStackLock lock;
    addPorts({
        OxBrickPort::out(OxBrickParam::Float, "sout", "Tiled S"),
        OxBrickPort::out(OxBrickParam::Float, "tout", "Tiled T"),
        OxBrickPort::floatValue("sFreq", "Horizontal Tiles", 2.0f),
        OxBrickPort::floatValue("tFreq", "Vertical Tiles", 2.0f),
        OxBrickPort::floatValue("sOffset", "Horizontal Offset", 0.0f),
        OxBrickPort::floatValue("tOffset", "Vertical Offset", 0.0f),
        OxBrickPort::in(OxBrickParam::Float, "s", "S", "s"),
        OxBrickPort::in(OxBrickParam::Float, "t", "T", "t"),
    });
}

// The two assignments follow each other with nothing between them.
OxShaderString* OxTilerBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // Both axes use this template. With frequency 2 and offset 0, s = 0.6 gives 1.2 and wraps to
    // 0.2. The shading language's mod takes the floor, so a negative sum wraps upwards: -0.2
    // becomes 0.8.
    const QString tiled = QStringLiteral("%1 = mod((%2*%3)+%4,1);");
    return new OxShaderString(tiled.arg(var("sout"), var("s"), var("sFreq"), var("sOffset")) +
                              tiled.arg(var("tout"), var("t"), var("tFreq"), var("tOffset")));
}
