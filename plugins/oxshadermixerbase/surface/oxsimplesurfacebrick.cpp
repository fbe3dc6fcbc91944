#include "oxsimplesurfacebrick.h"

OxSimpleSurfaceBrick::OxSimpleSurfaceBrick() = default;

int OxSimpleSurfaceBrick::type() const
{
    return 0;
}

QString OxSimpleSurfaceBrick::getPreferredName() const
{
    return QStringLiteral("Surface");
}

QString OxSimpleSurfaceBrick::getDefaultCategory() const
{
    return QString();
}

OxShaderString* OxSimpleSurfaceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
