#include "oxnormalizebrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxNormalizeBrick::OxNormalizeBrick()
{
    OxUndoStackLock lock;
    addVec3Parameter(QStringLiteral(""), OxBrickParam::Vector, QStringLiteral("vector"), tr("Vector"), QVector3D(), QVector3D());
    addOutParameter(OxBrickParam::Vector, QStringLiteral("unitVector"), tr("Unit Vector"), false);
}

int OxNormalizeBrick::type() const
{
    return 0;
}

QString OxNormalizeBrick::getPreferredName() const
{
    return QStringLiteral("Normalize");
}

QString OxNormalizeBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxNormalizeBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(QStringLiteral("%1=normalize(%2);").arg(var("unitVector"), var("vector")));
}
