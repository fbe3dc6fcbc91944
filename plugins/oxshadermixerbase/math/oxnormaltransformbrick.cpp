/*
 * Adapts the inherited space-to-space transform to normals.
 */
#include "oxnormaltransformbrick.h"

#include "oxtransformparts.h"
#include "oxundostacklock.h"

OxNormalTransformBrick::OxNormalTransformBrick()
{
    OxUndoStackLock lock;
    // The input is called "inPoint" here, not "point" as in the matrix brick.
    OxTransformParts::makeNormal(*this, QStringLiteral("inPoint"));
}

QString OxNormalTransformBrick::getPreferredName() const
{
    return QStringLiteral("NTransform");
}

OxShaderString* OxNormalTransformBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // This transformCall takes just the function's name, not a whole statement template.
    return transformCall("ntransform", varCallNames, varArgNames);
}
