/*
 * Takes an incident vector and a normal and emits one reflect() statement for the output vector.
 * The two inputs come from the helper shared with the refract brick, which must name them vecI and
 * vecNf.
 */
#include "oxreflectvectorbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "oxvectorinputs.h"

OxReflectVectorBrick::OxReflectVectorBrick() : OxDescribedBrick({"Reflect Vector", "Math/"})
{
    OxUndoStackLock lock;
    OxVectorInputs::addIncidentAndNormal(*this);
    addOutParameter(OxBrickParam::Vector, QStringLiteral("outVector"), tr("Output Vector"), false);
}

OxShaderString* OxReflectVectorBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(QStringLiteral("%1=reflect(%2,%3);").arg(var("outVector"), var("vecI"), var("vecNf")));
}
