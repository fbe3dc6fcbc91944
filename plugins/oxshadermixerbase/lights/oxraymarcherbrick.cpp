#include "oxraymarcherbrick.h"

OxRayMarcherBrick::OxRayMarcherBrick() = default;

int OxRayMarcherBrick::type() const
{
    return 0;
}

QString OxRayMarcherBrick::getPreferredName() const
{
    return QStringLiteral("Ray Marcher");
}

QString OxRayMarcherBrick::getDefaultCategory() const
{
    return QStringLiteral("Volume/");
}

OxShaderString* OxRayMarcherBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
