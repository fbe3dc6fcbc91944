#include "oxnormalmatrixtransformbrick.h"

OxNormalMatrixTransformBrick::OxNormalMatrixTransformBrick() = default;

QString OxNormalMatrixTransformBrick::getPreferredName() const
{
    return QStringLiteral("Matrix NTransform");
}
