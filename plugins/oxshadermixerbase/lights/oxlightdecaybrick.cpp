#include "oxlightdecaybrick.h"

OxLightDecayBrick::OxLightDecayBrick() = default;

int OxLightDecayBrick::type() const
{
    return 0;
}

QString OxLightDecayBrick::getPreferredName() const
{
    return QStringLiteral("Light Decay");
}

QString OxLightDecayBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxLightDecayBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
