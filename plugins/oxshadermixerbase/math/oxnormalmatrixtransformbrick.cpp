/*
 * Turns the inherited matrix transform into one for normals by adapting its parameters and
 * emitting ntransform instead.
 */
#include "oxnormalmatrixtransformbrick.h"

#include "oxtransformparts.h"
#include "oxundostacklock.h"

OxNormalMatrixTransformBrick::OxNormalMatrixTransformBrick()
{
    OxUndoStackLock lock;
    // The base constructor has already created the parameters, so the input "point" exists by now.
    OxTransformParts::makeNormal(*this, QStringLiteral("point"));
}

QString OxNormalMatrixTransformBrick::getPreferredName() const
{
    return QStringLiteral("Matrix NTransform");
}

OxShaderString* OxNormalMatrixTransformBrick::getShaderCodeCall(const QStringList& varCallNames,
                                                                const QStringList& varArgNames) const
{
    return transformCall(QStringLiteral("%1=ntransform(\"%2\",%3,%4);"), varCallNames, varArgNames);
}
