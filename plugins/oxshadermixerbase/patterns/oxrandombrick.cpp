#include "oxrandombrick.h"

OxRandomBrick::OxRandomBrick() = default;

int OxRandomBrick::type() const
{
    return 0;
}

QString OxRandomBrick::getPreferredName() const
{
    return QStringLiteral("Random");
}

QString OxRandomBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxRandomBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
