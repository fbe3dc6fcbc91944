#include "oxwave3dbrick.h"

OxWave3DBrick::OxWave3DBrick() = default;

int OxWave3DBrick::type() const
{
    return 0;
}

QString OxWave3DBrick::getPreferredName() const
{
    return QStringLiteral("Wave 3D");
}

QString OxWave3DBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxWave3DBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
