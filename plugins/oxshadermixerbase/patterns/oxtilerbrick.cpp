#include "oxtilerbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxTilerBrick::OxTilerBrick() : OxDescribedBrick({"Tiler", "Patterns/"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Float, QStringLiteral("sout"), tr("Tiled S"), false);
    addOutParameter(OxBrickParam::Float, QStringLiteral("tout"), tr("Tiled T"), false);
    addFloatParameter(noPath, QStringLiteral("sFreq"), tr("Horizontal Tiles"), QStringLiteral("sFreq"), 2.0f, 2.0f);
    addFloatParameter(noPath, QStringLiteral("tFreq"), tr("Vertical Tiles"), QStringLiteral("tFreq"), 2.0f, 2.0f);
    addFloatParameter(noPath, QStringLiteral("sOffset"), tr("Horizontal Offset"), QStringLiteral("sOffset"), 0.0f, 0.0f);
    addFloatParameter(noPath, QStringLiteral("tOffset"), tr("Vertical Offset"), QStringLiteral("tOffset"), 0.0f, 0.0f);
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
}

// The two assignments follow each other with nothing between them.
OxShaderString* OxTilerBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString tiled = QStringLiteral("%1 = mod((%2*%3)+%4,1);");
    return new OxShaderString(tiled.arg(var("sout"), var("s"), var("sFreq"), var("sOffset")) +
                              tiled.arg(var("tout"), var("t"), var("tFreq"), var("tOffset")));
}
