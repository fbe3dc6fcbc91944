#include "oxsimplefogbrick.h"

OxSimpleFogBrick::OxSimpleFogBrick() = default;

int OxSimpleFogBrick::type() const
{
    return 0;
}

QString OxSimpleFogBrick::getPreferredName() const
{
    return QStringLiteral("Fog-Simple");
}

QString OxSimpleFogBrick::getDefaultCategory() const
{
    return QStringLiteral("Volume/");
}

OxShaderString* OxSimpleFogBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
