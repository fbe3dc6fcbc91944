#include "oxtracebrick.h"

OxTraceBrick::OxTraceBrick() = default;

int OxTraceBrick::type() const
{
    return 0;
}

QString OxTraceBrick::getPreferredName() const
{
    return QStringLiteral("Trace");
}

QString OxTraceBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxTraceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
