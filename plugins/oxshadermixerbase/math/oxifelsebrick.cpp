#include "oxifelsebrick.h"

OxIfElseBrick::OxIfElseBrick() = default;

int OxIfElseBrick::type() const
{
    return 0;
}

QString OxIfElseBrick::getPreferredName() const
{
    return QStringLiteral("If Then Else");
}

QString OxIfElseBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxIfElseBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
