#include "oxreflectvectorbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "oxvectorinputs.h"

OxReflectVectorBrick::OxReflectVectorBrick()
{
    OxUndoStackLock lock;
    OxVectorInputs::addIncidentAndNormal(*this);
    addOutParameter(OxBrickParam::Vector, QStringLiteral("outVector"), tr("Output Vector"), false);
}

int OxReflectVectorBrick::type() const
{
    return 0;
}

QString OxReflectVectorBrick::getPreferredName() const
{
    return QStringLiteral("Reflect Vector");
}

QString OxReflectVectorBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxReflectVectorBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(QStringLiteral("%1=reflect(%2,%3);").arg(var("outVector"), var("vecI"), var("vecNf")));
}
