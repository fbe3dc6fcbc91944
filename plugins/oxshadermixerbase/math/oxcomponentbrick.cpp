#include "oxcomponentbrick.h"

OxComponentBrick::OxComponentBrick() = default;

int OxComponentBrick::type() const
{
    return 0;
}

QString OxComponentBrick::getPreferredName() const
{
    return QStringLiteral("Components");
}

QString OxComponentBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxComponentBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
