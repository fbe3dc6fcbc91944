#include "oxmixbrick.h"

OxMixBrick::OxMixBrick() = default;

int OxMixBrick::type() const
{
    return 0;
}

QString OxMixBrick::getPreferredName() const
{
    return QStringLiteral("Mix");
}

QString OxMixBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxMixBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
