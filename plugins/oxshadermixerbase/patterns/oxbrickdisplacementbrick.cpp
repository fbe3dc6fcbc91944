#include "oxbrickdisplacementbrick.h"

OxBrickDisplacementBrick::OxBrickDisplacementBrick() = default;

int OxBrickDisplacementBrick::type() const
{
    return 0;
}

QString OxBrickDisplacementBrick::getPreferredName() const
{
    return QStringLiteral("Brick Displacement");
}

QString OxBrickDisplacementBrick::getDefaultCategory() const
{
    return QStringLiteral("Displace/");
}

OxShaderString* OxBrickDisplacementBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
