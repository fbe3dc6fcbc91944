#include "oxaltitudebrick.h"

OxAltitudeBrick::OxAltitudeBrick() = default;

int OxAltitudeBrick::type() const
{
    return 0;
}

QString OxAltitudeBrick::getPreferredName() const
{
    return QStringLiteral("Altitude");
}

QString OxAltitudeBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxAltitudeBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
