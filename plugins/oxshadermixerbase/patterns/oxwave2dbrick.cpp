#include "oxwave2dbrick.h"

OxWave2DBrick::OxWave2DBrick() = default;

int OxWave2DBrick::type() const
{
    return 0;
}

QString OxWave2DBrick::getPreferredName() const
{
    return QStringLiteral("Wave 2D");
}

QString OxWave2DBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxWave2DBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
