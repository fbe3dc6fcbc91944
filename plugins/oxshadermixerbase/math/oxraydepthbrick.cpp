#include "oxraydepthbrick.h"

OxRayDepthBrick::OxRayDepthBrick() = default;

int OxRayDepthBrick::type() const
{
    return 0;
}

QString OxRayDepthBrick::getPreferredName() const
{
    return QStringLiteral("Ray Depth");
}

QString OxRayDepthBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxRayDepthBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
