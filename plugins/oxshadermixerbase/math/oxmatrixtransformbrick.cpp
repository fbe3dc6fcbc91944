#include "oxmatrixtransformbrick.h"

OxMatrixTransformBrick::OxMatrixTransformBrick() = default;

int OxMatrixTransformBrick::type() const
{
    return 0;
}

QString OxMatrixTransformBrick::getPreferredName() const
{
    return QStringLiteral("Matrix Transform");
}

QString OxMatrixTransformBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxMatrixTransformBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
