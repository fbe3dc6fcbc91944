#include "oxenvironmentmapbrick.h"

OxEnvironmentMapBrick::OxEnvironmentMapBrick() = default;

int OxEnvironmentMapBrick::type() const
{
    return 0;
}

QString OxEnvironmentMapBrick::getPreferredName() const
{
    return QStringLiteral("Environment Map");
}

QString OxEnvironmentMapBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxEnvironmentMapBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
