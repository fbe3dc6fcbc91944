#include "oxvaluebrick.h"

OxValueBrick::OxValueBrick() = default;

int OxValueBrick::type() const
{
    return 0;
}

QString OxValueBrick::getPreferredName() const
{
    return QStringLiteral("Value");
}

QString OxValueBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxValueBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
