/*
 * Adds three inputs and one output under fixed names, then looks the same names up again to emit
 * one faceforward statement.
 */
#include "oxfaceforwardbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxFaceForwardBrick::OxFaceForwardBrick() : OxDescribedBrick({"Face Forward", "Math/"})
{
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("vecN"), tr("N"), QStringLiteral("N"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("vecI"), tr("I"), QStringLiteral("I"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("vecNg"), tr("Ng"), QStringLiteral("Ng"));
    addOutParameter(OxBrickParam::Vector, QStringLiteral("outVector"), tr("Output Vector"), false);
}

OxShaderString* OxFaceForwardBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The multi-argument arg() fills all markers in one pass, so a percent sign inside a variable
    // name is not expanded again.
    return new OxShaderString(
        QStringLiteral("%1=faceforward(%2,%3,%4);").arg(var("outVector"), var("vecN"), var("vecI"), var("vecNg")));
}
