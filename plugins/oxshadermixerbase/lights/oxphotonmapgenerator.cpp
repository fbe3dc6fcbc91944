#include "oxphotonmapgenerator.h"

OxPhotonMapGenerator::OxPhotonMapGenerator() = default;

int OxPhotonMapGenerator::type() const
{
    return 0;
}

QString OxPhotonMapGenerator::getPreferredName() const
{
    return QStringLiteral("Photon Mapper(Camera)");
}

QString OxPhotonMapGenerator::getDefaultCategory() const
{
    return QStringLiteral("Settings/");
}

OxShaderString* OxPhotonMapGenerator::getShaderCodeCall(const QStringList&, const QStringList&) const
{
    return nullptr;
}
