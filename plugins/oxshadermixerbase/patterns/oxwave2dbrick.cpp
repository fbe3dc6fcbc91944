#include "oxwave2dbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxWave2DBrick::OxWave2DBrick() : OxDescribedBrick({"Wave 2D", "Patterns/"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Float, QStringLiteral("wave2d"), tr("Wave 2D"), false);
    addFloatParameter(noPath, QStringLiteral("xCenter"), tr("X Center"), QStringLiteral("xCenter"), 0.5f, 0.5f);
    addFloatParameter(noPath, QStringLiteral("yCenter"), tr("Y Center"), QStringLiteral("yCenter"), 0.5f, 0.5f);
    addFloatParameter(noPath, QStringLiteral("height"), tr("Height"), QStringLiteral("height"), 0.5f, 0.5f);
    addFloatParameter(noPath, QStringLiteral("freq"), tr("Frequency"), QStringLiteral("freq"), 30.0f, 30.0f);
    addFloatParameter(noPath, QStringLiteral("phase"), tr("Phase"), QStringLiteral("phase"), 0.0f, 0.0f);
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
}

OxShaderString* OxWave2DBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // Each value fills the lowest marker left, so the seventh and eighth land on %8 and %9.
    return new OxShaderString(QStringLiteral("%1 = sin(distance(point(%2,%3,%4),point(%5,%6,0)) * %8 + %9);")
                                  .arg(var("wave2d"))
                                  .arg(var("xCenter"))
                                  .arg(var("yCenter"))
                                  .arg(var("height"))
                                  .arg(var("s"))
                                  .arg(var("t"))
                                  .arg(var("freq"))
                                  .arg(var("phase")));
}
