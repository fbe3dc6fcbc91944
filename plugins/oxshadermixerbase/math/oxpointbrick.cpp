#include "oxpointbrick.h"

OxPointBrick::OxPointBrick() = default;

int OxPointBrick::type() const
{
    return 0;
}

QString OxPointBrick::getPreferredName() const
{
    return QStringLiteral("Point");
}

QString OxPointBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxPointBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
