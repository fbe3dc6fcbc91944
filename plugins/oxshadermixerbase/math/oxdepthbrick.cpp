#include "oxdepthbrick.h"

OxDepthBrick::OxDepthBrick() = default;

int OxDepthBrick::type() const
{
    return 0;
}

QString OxDepthBrick::getPreferredName() const
{
    return QStringLiteral("Depth");
}

QString OxDepthBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxDepthBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
