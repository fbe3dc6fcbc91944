#include "oxwoodbrick.h"

OxWoodBrick::OxWoodBrick() = default;

int OxWoodBrick::type() const
{
    return 0;
}

QString OxWoodBrick::getPreferredName() const
{
    return QStringLiteral("Wood");
}

QString OxWoodBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxWoodBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
