#include "oxdiffusebrick.h"

OxDiffuseBrick::OxDiffuseBrick() = default;

int OxDiffuseBrick::type() const
{
    return 0;
}

QString OxDiffuseBrick::getPreferredName() const
{
    return QStringLiteral("Diffuse");
}

QString OxDiffuseBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxDiffuseBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
