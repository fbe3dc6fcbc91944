#include "oxvariablebrick.h"

OxVariableBrick::OxVariableBrick() = default;

int OxVariableBrick::type() const
{
    return 0;
}

QString OxVariableBrick::getPreferredName() const
{
    return QStringLiteral("Variable");
}

QString OxVariableBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxVariableBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
