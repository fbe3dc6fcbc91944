#include "oxunaryopbrick.h"

OxUnaryOpBrick::OxUnaryOpBrick() = default;

int OxUnaryOpBrick::type() const
{
    return 0;
}

QString OxUnaryOpBrick::getPreferredName() const
{
    return QStringLiteral("Math 1");
}

QString OxUnaryOpBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxUnaryOpBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
