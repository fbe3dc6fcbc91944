#include "oxnormalizebrick.h"

OxNormalizeBrick::OxNormalizeBrick() = default;

int OxNormalizeBrick::type() const
{
    return 0;
}

QString OxNormalizeBrick::getPreferredName() const
{
    return QStringLiteral("Normalize");
}

QString OxNormalizeBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxNormalizeBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
