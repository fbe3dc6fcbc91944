#include "oxdistancebrick.h"

OxDistanceBrick::OxDistanceBrick() = default;

int OxDistanceBrick::type() const
{
    return 0;
}

QString OxDistanceBrick::getPreferredName() const
{
    return QStringLiteral("Distance");
}

QString OxDistanceBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxDistanceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
