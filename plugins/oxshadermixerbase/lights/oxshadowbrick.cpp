#include "oxshadowbrick.h"

OxShadowBrick::OxShadowBrick() = default;

int OxShadowBrick::type() const
{
    return 0;
}

QString OxShadowBrick::getPreferredName() const
{
    return QStringLiteral("Shadows - Standard");
}

QString OxShadowBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxShadowBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
