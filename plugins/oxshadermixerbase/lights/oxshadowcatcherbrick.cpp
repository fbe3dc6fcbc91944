#include "oxshadowcatcherbrick.h"

OxShadowCatcherBrick::OxShadowCatcherBrick() = default;

int OxShadowCatcherBrick::type() const
{
    return 0;
}

QString OxShadowCatcherBrick::getPreferredName() const
{
    return QStringLiteral("Shadow Catcher");
}

QString OxShadowCatcherBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxShadowCatcherBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
