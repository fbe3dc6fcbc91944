/*
 * Declares a point input and a normal output and emits one calculatenormal() statement that joins
 * them. The names "point" and "normal" given in the constructor are the ones getShaderCodeCall()
 * asks getVarName() for, so the two places must agree.
 */
#include "oxcalculatenormalbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxCalculateNormalBrick::OxCalculateNormalBrick() : OxDescribedBrick({"Calculate Normal", "Math/"})
{
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), QStringLiteral("P"));
    addOutParameter(OxBrickParam::Vector, QStringLiteral("normal"), tr("Normal"), false);
}

OxShaderString* OxCalculateNormalBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("%1=calculatenormal(%2);")
                                  .arg(getVarName(QStringLiteral("normal"), varCallNames, varArgNames),
                                       getVarName(QStringLiteral("point"), varCallNames, varArgNames)));
}
