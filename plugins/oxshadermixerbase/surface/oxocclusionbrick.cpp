#include "oxocclusionbrick.h"

OxOcclusionBrick::OxOcclusionBrick() = default;

int OxOcclusionBrick::type() const
{
    return 0;
}

QString OxOcclusionBrick::getPreferredName() const
{
    return QStringLiteral("Occlusion");
}

QString OxOcclusionBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxOcclusionBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
