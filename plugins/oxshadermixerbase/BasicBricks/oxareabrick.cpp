/*
 * Declares a point input, a strategy choice and a float output, and turns them into one area()
 * call of shader code. The parameter names given in the constructor are the keys getShaderCodeCall
 * looks up, so the two must change together. For variables a, p and s as area, point and strategy,
 * the code is a=area(p,s);
 */
#include "oxareabrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxAreaBrick::OxAreaBrick() : OxDescribedBrick({"Area", "Math/"})
{
    OxUndoStackLock lock;
    const QStringList strategies{QStringLiteral("shading"), QStringLiteral("dicing")};
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("inPoint"), QStringLiteral("Point"), QStringLiteral("P"));
    addEnumParameter(QString(), QStringLiteral("strategy"), QStringLiteral("Strategy"), strategies, strategies,
                     OxBrickParam::String, 0, 0);
    addOutParameter(OxBrickParam::Float, QStringLiteral("outArea"), QStringLiteral("Area"), false);
}

OxShaderString* OxAreaBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const QString strategy = getVarName(QStringLiteral("strategy"), varCallNames, varArgNames);
    const QString point = getVarName(QStringLiteral("inPoint"), varCallNames, varArgNames);
    const QString area = getVarName(QStringLiteral("outArea"), varCallNames, varArgNames);
    // One pass, so a name that holds a marker is never filled again.
    return new OxShaderString(QStringLiteral("%1=area(%2,%3);").arg(area, point, strategy));
}
