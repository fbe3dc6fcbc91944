#include "oxsmokebrick.h"

OxSmokeBrick::OxSmokeBrick() = default;

int OxSmokeBrick::type() const
{
    return 0;
}

QString OxSmokeBrick::getPreferredName() const
{
    return QStringLiteral("Smoke");
}

QString OxSmokeBrick::getDefaultCategory() const
{
    return QStringLiteral("Volume/");
}

OxShaderString* OxSmokeBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
