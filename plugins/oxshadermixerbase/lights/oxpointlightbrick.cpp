#include "oxpointlightbrick.h"

OxPointLightBrick::OxPointLightBrick() = default;

int OxPointLightBrick::type() const
{
    return 0;
}

QString OxPointLightBrick::getPreferredName() const
{
    return QStringLiteral("Point Light");
}

QString OxPointLightBrick::getDefaultCategory() const
{
    return QStringLiteral("Lights/");
}

OxShaderString* OxPointLightBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
