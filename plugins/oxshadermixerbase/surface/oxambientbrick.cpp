#include "oxambientbrick.h"

OxAmbientBrick::OxAmbientBrick() = default;

int OxAmbientBrick::type() const
{
    return 0;
}

QString OxAmbientBrick::getPreferredName() const
{
    return QStringLiteral("Ambient");
}

QString OxAmbientBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxAmbientBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
