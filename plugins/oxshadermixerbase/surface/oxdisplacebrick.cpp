#include "oxdisplacebrick.h"

OxDisplaceBrick::OxDisplaceBrick() = default;

int OxDisplaceBrick::type() const
{
    return 0;
}

QString OxDisplaceBrick::getPreferredName() const
{
    return QStringLiteral("Displacement");
}

QString OxDisplaceBrick::getDefaultCategory() const
{
    return QString();
}

OxShaderString* OxDisplaceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
