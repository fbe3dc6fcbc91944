#include "oxindirectdiffusebrick.h"

OxIndirectDiffuseBrick::OxIndirectDiffuseBrick() = default;

int OxIndirectDiffuseBrick::type() const
{
    return 0;
}

QString OxIndirectDiffuseBrick::getPreferredName() const
{
    return QStringLiteral("Indirect Diffuse");
}

QString OxIndirectDiffuseBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxIndirectDiffuseBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
