#include "oxstandarddisplacebrick.h"

OxStandardDisplaceBrick::OxStandardDisplaceBrick() = default;

int OxStandardDisplaceBrick::type() const
{
    return 0;
}

QString OxStandardDisplaceBrick::getPreferredName() const
{
    return QStringLiteral("Displace-Standard");
}

QString OxStandardDisplaceBrick::getDefaultCategory() const
{
    return QStringLiteral("Displace/");
}

OxShaderString* OxStandardDisplaceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
