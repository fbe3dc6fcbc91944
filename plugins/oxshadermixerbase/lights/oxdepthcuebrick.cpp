#include "oxdepthcuebrick.h"

OxDepthCueBrick::OxDepthCueBrick() = default;

int OxDepthCueBrick::type() const
{
    return 0;
}

QString OxDepthCueBrick::getPreferredName() const
{
    return QStringLiteral("Depth Cue");
}

QString OxDepthCueBrick::getDefaultCategory() const
{
    return QStringLiteral("Volume/");
}

OxShaderString* OxDepthCueBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
