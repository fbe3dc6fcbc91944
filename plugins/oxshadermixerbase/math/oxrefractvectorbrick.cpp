/*
 * Adds a ratio eta to the incident vector and normal and emits one refract() statement. The inputs
 * are created by OxVectorInputs and looked up here as vecI, vecNf and eta, so a rename there must
 * be repeated in getShaderCodeCall.
 */
#include "oxrefractvectorbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "oxvectorinputs.h"

OxRefractVectorBrick::OxRefractVectorBrick() : OxDescribedBrick({"Refract Vector", "Math/"})
{
    OxUndoStackLock lock;
    OxVectorInputs::addIncidentAndNormal(*this);
    OxVectorInputs::addEta(*this);
    addOutParameter(OxBrickParam::Vector, QStringLiteral("outVector"), tr("Output Vector"), false);
}

OxShaderString* OxRefractVectorBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(
        QStringLiteral("%1=refract(%2,%3,%4);").arg(var("outVector"), var("vecI"), var("vecNf"), var("eta")));
}
