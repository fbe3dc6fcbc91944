/*
 * Declares a vector input and a float output and emits a length() assignment between them.
 */
#include "oxlengthbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxLengthBrick::OxLengthBrick() : OxDescribedBrick({"Length", "Math/"})
{
    OxUndoStackLock lock;
    addVec3Parameter(QStringLiteral(""), OxBrickParam::Vector, QStringLiteral("vector"), tr("Vector"), QVector3D(), QVector3D());
    addOutParameter(OxBrickParam::Float, QStringLiteral("length"), tr("Length"), false);
}

OxShaderString* OxLengthBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // "length" occurs twice with different meanings: var("length") is the output's variable, while
    // the text in the template is the shader function.
    return new OxShaderString(QStringLiteral("%1=length(%2);").arg(var("length"), var("vector")));
}
