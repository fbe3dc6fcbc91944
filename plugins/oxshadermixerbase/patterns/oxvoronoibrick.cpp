#include "oxvoronoibrick.h"

OxVoronoiBrick::OxVoronoiBrick() = default;

int OxVoronoiBrick::type() const
{
    return 0;
}

QString OxVoronoiBrick::getPreferredName() const
{
    return QStringLiteral("Voronoi");
}

QString OxVoronoiBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxVoronoiBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
