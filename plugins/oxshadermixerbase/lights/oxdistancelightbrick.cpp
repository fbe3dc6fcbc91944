#include "oxdistancelightbrick.h"

OxDistanceLightBrick::OxDistanceLightBrick() = default;

int OxDistanceLightBrick::type() const
{
    return 0;
}

QString OxDistanceLightBrick::getPreferredName() const
{
    return QStringLiteral("Distant Light");
}

QString OxDistanceLightBrick::getDefaultCategory() const
{
    return QStringLiteral("Lights/");
}

OxShaderString* OxDistanceLightBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
