#include "oxtilebrick.h"

OxTileBrick::OxTileBrick() = default;

int OxTileBrick::type() const
{
    return 0;
}

QString OxTileBrick::getPreferredName() const
{
    return QStringLiteral("Tile");
}

QString OxTileBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxTileBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
