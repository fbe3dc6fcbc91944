#include "oxcolortransformbrick.h"

OxColorTransformBrick::OxColorTransformBrick() = default;

int OxColorTransformBrick::type() const
{
    return 0;
}

QString OxColorTransformBrick::getPreferredName() const
{
    return QStringLiteral("Color Transform");
}

QString OxColorTransformBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxColorTransformBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
