#include "oxnormaltransformbrick.h"

OxNormalTransformBrick::OxNormalTransformBrick() = default;

QString OxNormalTransformBrick::getPreferredName() const
{
    return QStringLiteral("NTransform");
}
