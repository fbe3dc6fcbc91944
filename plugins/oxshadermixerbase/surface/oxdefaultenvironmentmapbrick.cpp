#include "oxdefaultenvironmentmapbrick.h"

OxDefaultEnvironmentMapBrick::OxDefaultEnvironmentMapBrick() = default;

int OxDefaultEnvironmentMapBrick::type() const
{
    return 0;
}

QString OxDefaultEnvironmentMapBrick::getPreferredName() const
{
    return QStringLiteral("Default Environment Map");
}

QString OxDefaultEnvironmentMapBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxDefaultEnvironmentMapBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
