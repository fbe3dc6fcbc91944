#include "oxnormalmapbrick.h"

OxNormalMapBrick::OxNormalMapBrick() = default;

int OxNormalMapBrick::type() const
{
    return 0;
}

QString OxNormalMapBrick::getPreferredName() const
{
    return QStringLiteral("Normal Map");
}

QString OxNormalMapBrick::getDefaultCategory() const
{
    return QStringLiteral("Displace/");
}

OxShaderString* OxNormalMapBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
