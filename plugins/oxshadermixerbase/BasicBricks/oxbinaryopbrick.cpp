#include "oxbinaryopbrick.h"

OxBinaryOpBrick::OxBinaryOpBrick() = default;

int OxBinaryOpBrick::type() const
{
    return 0;
}

QString OxBinaryOpBrick::getPreferredName() const
{
    return QStringLiteral("Math 2");
}

QString OxBinaryOpBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxBinaryOpBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
