#include "oxnormalmatrixtransformbrick.h"

#include "oxtransformparts.h"
#include "oxundostacklock.h"

OxNormalMatrixTransformBrick::OxNormalMatrixTransformBrick()
{
    OxUndoStackLock lock;
    OxTransformParts::makeNormal(*this, QStringLiteral("point"));
}

QString OxNormalMatrixTransformBrick::getPreferredName() const
{
    return QStringLiteral("Matrix NTransform");
}

OxShaderString* OxNormalMatrixTransformBrick::getShaderCodeCall(const QStringList& varCallNames,
                                                                const QStringList& varArgNames) const
{
    // The language has no normal transform by space name and matrix at once:
    // the normal is carried into current space first, then by the matrix.
    return transformCall(QStringLiteral("%1=ntransform(%3,ntransform(\"%2\",\"current\",%4));"), varCallNames, varArgNames);
}
