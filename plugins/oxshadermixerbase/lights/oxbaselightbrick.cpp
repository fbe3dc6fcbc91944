#include "oxbaselightbrick.h"

OxBaseLightBrick::OxBaseLightBrick() = default;

int OxBaseLightBrick::type() const
{
    return 0;
}

QString OxBaseLightBrick::getPreferredName() const
{
    return QStringLiteral("Base Light");
}

QString OxBaseLightBrick::getDefaultCategory() const
{
    return QStringLiteral("Lights/");
}

OxShaderString* OxBaseLightBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
