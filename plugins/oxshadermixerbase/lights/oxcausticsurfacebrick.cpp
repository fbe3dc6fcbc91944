#include "oxcausticsurfacebrick.h"

OxCausticSurfaceBrick::OxCausticSurfaceBrick() = default;

int OxCausticSurfaceBrick::type() const
{
    return 0;
}

QString OxCausticSurfaceBrick::getPreferredName() const
{
    return QStringLiteral("Caustics(Surface)");
}

QString OxCausticSurfaceBrick::getDefaultCategory() const
{
    return QStringLiteral("Settings/");
}

OxShaderString* OxCausticSurfaceBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
