#include "oxarraybrick.h"

OxArrayBrick::OxArrayBrick() = default;

int OxArrayBrick::type() const
{
    return 0;
}

QString OxArrayBrick::getPreferredName() const
{
    return QStringLiteral("Array");
}

QString OxArrayBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxArrayBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
