#include "oxreflectvectorbrick.h"

OxReflectVectorBrick::OxReflectVectorBrick() = default;

int OxReflectVectorBrick::type() const
{
    return 0;
}

QString OxReflectVectorBrick::getPreferredName() const
{
    return QStringLiteral("Reflect Vector");
}

QString OxReflectVectorBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxReflectVectorBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
