#include "oxrefractvectorbrick.h"

OxRefractVectorBrick::OxRefractVectorBrick() = default;

int OxRefractVectorBrick::type() const
{
    return 0;
}

QString OxRefractVectorBrick::getPreferredName() const
{
    return QStringLiteral("Refract Vector");
}

QString OxRefractVectorBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxRefractVectorBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
