#include "oxmappedindirectdiffusebrick.h"

OxMappedIndirectDiffuseBrick::OxMappedIndirectDiffuseBrick() = default;

int OxMappedIndirectDiffuseBrick::type() const
{
    return 0;
}

QString OxMappedIndirectDiffuseBrick::getPreferredName() const
{
    return QStringLiteral("Mapped Indirect Diffuse");
}

QString OxMappedIndirectDiffuseBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxMappedIndirectDiffuseBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
