#include "oxweavebrick.h"

#include "math/oxtypedinputs.h"
#include "oxbrickparam.h"
#include "oxinfile.h"
#include "oxoutfile.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxWeaveBrick::OxWeaveBrick() : OxDescribedBrick({"Weave", "Patterns/"})
{
    OxUndoStackLock lock;
    setClassFragment("weave");
    addMemberPointers(SectionEmpty, {});
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Float, QStringLiteral("weave"), tr("Weave"), false);
    addFloatParameter(noPath, QStringLiteral("xfreq"), tr("XFreq"), QStringLiteral("xfreq"), 2.0f, 2.0f);
    addFloatParameter(noPath, QStringLiteral("yfreq"), tr("YFreq"), QStringLiteral("yfreq"), 2.0f, 2.0f);
    addFloatParameter(noPath, QStringLiteral("z"), tr("Height"), QStringLiteral("z"), 2.0f, 2.0f);
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("s"), tr("S"), QStringLiteral("s"));
    addDefaultInParameter(OxBrickParam::Float, QStringLiteral("t"), tr("T"), QStringLiteral("t"));
}

OxShaderString* OxWeaveBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The fragment's bias and gain are passed as 1: they leave the density alone.
    return new OxShaderString(QStringLiteral("%1 = ox_weave(%2,%3,%4,%5,%6,%7,%8);")
                                  .arg(var("weave"))
                                  .arg(var("s"))
                                  .arg(var("t"))
                                  .arg(var("xfreq"))
                                  .arg(var("yfreq"))
                                  .arg(QStringLiteral("1"))
                                  .arg(QStringLiteral("1"))
                                  .arg(var("z")));
}
