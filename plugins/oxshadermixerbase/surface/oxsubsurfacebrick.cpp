#include "oxsubsurfacebrick.h"

OxSubSurfaceBrick::OxSubSurfaceBrick() = default;

int OxSubSurfaceBrick::type() const
{
    return 0;
}

QString OxSubSurfaceBrick::getPreferredName() const
{
    return QStringLiteral("Subsurface Scattering");
}

QString OxSubSurfaceBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxSubSurfaceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
