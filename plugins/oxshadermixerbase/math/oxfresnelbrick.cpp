#include "oxfresnelbrick.h"

OxFresnelBrick::OxFresnelBrick() = default;

int OxFresnelBrick::type() const
{
    return 0;
}

QString OxFresnelBrick::getPreferredName() const
{
    return QStringLiteral("Fresnel");
}

QString OxFresnelBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxFresnelBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
