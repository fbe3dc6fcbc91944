#include "oxspecularbrick.h"

OxSpecularBrick::OxSpecularBrick() = default;

int OxSpecularBrick::type() const
{
    return 0;
}

QString OxSpecularBrick::getPreferredName() const
{
    return QStringLiteral("Specular");
}

QString OxSpecularBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxSpecularBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
