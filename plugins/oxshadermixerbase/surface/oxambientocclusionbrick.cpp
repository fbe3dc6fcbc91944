#include "oxambientocclusionbrick.h"

OxAmbientOcclusionBrick::OxAmbientOcclusionBrick() = default;

int OxAmbientOcclusionBrick::type() const
{
    return 0;
}

QString OxAmbientOcclusionBrick::getPreferredName() const
{
    return QStringLiteral("Ambient Occlusion");
}

QString OxAmbientOcclusionBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxAmbientOcclusionBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
