#include "oxarealightbrick.h"

OxAreaLightBrick::OxAreaLightBrick() = default;

int OxAreaLightBrick::type() const
{
    return 0;
}

QString OxAreaLightBrick::getPreferredName() const
{
    return QStringLiteral("Area Light");
}

QString OxAreaLightBrick::getDefaultCategory() const
{
    return QStringLiteral("Lights/");
}

OxShaderString* OxAreaLightBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
