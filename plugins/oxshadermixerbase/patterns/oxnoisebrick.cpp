#include "oxnoisebrick.h"

OxNoiseBrick::OxNoiseBrick() = default;

int OxNoiseBrick::type() const
{
    return 0;
}

QString OxNoiseBrick::getPreferredName() const
{
    return QStringLiteral("Noise");
}

QString OxNoiseBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxNoiseBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
