/*
 * Declares a vector input and a vector output and emits a normalize() assignment between them.
 */
#include "oxnormalizebrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxNormalizeBrick::OxNormalizeBrick() : OxDescribedBrick({"Normalize", "Math/"})
{
    OxUndoStackLock lock;
    // The default value is the zero vector, which has no direction; a useful result needs a
    // connected or edited input.
    addVec3Parameter(QStringLiteral(""), OxBrickParam::Vector, QStringLiteral("vector"), tr("Vector"), QVector3D(), QVector3D());
    addOutParameter(OxBrickParam::Vector, QStringLiteral("unitVector"), tr("Unit Vector"), false);
}

OxShaderString* OxNormalizeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The names here must match those given in the constructor, as they are the only link between
    // the two.
    return new OxShaderString(QStringLiteral("%1=normalize(%2);").arg(var("unitVector"), var("vector")));
}
