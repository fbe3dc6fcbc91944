#include "oxtransformbrick.h"

OxTransformBrick::OxTransformBrick() = default;

int OxTransformBrick::type() const
{
    return 0;
}

QString OxTransformBrick::getPreferredName() const
{
    return QStringLiteral("Transform");
}

QString OxTransformBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxTransformBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
