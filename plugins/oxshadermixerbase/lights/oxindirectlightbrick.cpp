#include "oxindirectlightbrick.h"

OxIndirectLightBrick::OxIndirectLightBrick() = default;

int OxIndirectLightBrick::type() const
{
    return 0;
}

QString OxIndirectLightBrick::getPreferredName() const
{
    return QStringLiteral("Indirect Light(Camera)");
}

QString OxIndirectLightBrick::getDefaultCategory() const
{
    return QString();
}

OxShaderString* OxIndirectLightBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
