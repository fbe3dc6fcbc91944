#include "oxlengthbrick.h"

OxLengthBrick::OxLengthBrick() = default;

int OxLengthBrick::type() const
{
    return 0;
}

QString OxLengthBrick::getPreferredName() const
{
    return QStringLiteral("Length");
}

QString OxLengthBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxLengthBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
