#include "oxbrickbrick.h"

OxBrickBrick::OxBrickBrick() = default;

int OxBrickBrick::type() const
{
    return 0;
}

QString OxBrickBrick::getPreferredName() const
{
    return QStringLiteral("Brick");
}

QString OxBrickBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxBrickBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
