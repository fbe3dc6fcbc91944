#include "oxskinbrick.h"

OxSkinBrick::OxSkinBrick() = default;

int OxSkinBrick::type() const
{
    return 0;
}

QString OxSkinBrick::getPreferredName() const
{
    return QStringLiteral("Skin");
}

QString OxSkinBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxSkinBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
