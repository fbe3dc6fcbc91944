#include "oxcloudsbrick.h"

OxCloudsBrick::OxCloudsBrick() = default;

int OxCloudsBrick::type() const
{
    return 0;
}

QString OxCloudsBrick::getPreferredName() const
{
    return QStringLiteral("Clouds");
}

QString OxCloudsBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxCloudsBrick::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
