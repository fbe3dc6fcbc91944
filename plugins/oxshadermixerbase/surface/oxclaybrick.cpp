#include "oxclaybrick.h"

OxClayBrick::OxClayBrick() = default;

int OxClayBrick::type() const
{
    return 0;
}

QString OxClayBrick::getPreferredName() const
{
    return QStringLiteral("Clay");
}

QString OxClayBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxClayBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
