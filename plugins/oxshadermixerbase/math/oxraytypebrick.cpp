#include "oxraytypebrick.h"

OxRayTypeBrick::OxRayTypeBrick() = default;

int OxRayTypeBrick::type() const
{
    return 0;
}

QString OxRayTypeBrick::getPreferredName() const
{
    return QStringLiteral("Ray Is");
}

QString OxRayTypeBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxRayTypeBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
