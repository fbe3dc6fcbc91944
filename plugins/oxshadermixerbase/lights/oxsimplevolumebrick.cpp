#include "oxsimplevolumebrick.h"

OxSimpleVolumeBrick::OxSimpleVolumeBrick() = default;

int OxSimpleVolumeBrick::type() const
{
    return 0;
}

QString OxSimpleVolumeBrick::getPreferredName() const
{
    return QStringLiteral("Volume");
}

QString OxSimpleVolumeBrick::getDefaultCategory() const
{
    return QString();
}

OxShaderString* OxSimpleVolumeBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
