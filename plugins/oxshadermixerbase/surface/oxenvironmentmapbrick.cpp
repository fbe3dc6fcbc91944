#include "oxenvironmentmapbrick.h"

#include "oxenvironmentlookup.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const char* const kEnvironmentTransform = "ox_env_map_transform";
} // namespace

OxEnvironmentMapBrick::OxEnvironmentMapBrick()
{
    OxUndoStackLock lock;
    OxEnvironmentLookup::addMapFileParameters(*this, "envColor", tr("Color"));
}

int OxEnvironmentMapBrick::type() const
{
    return 0;
}

QString OxEnvironmentMapBrick::getPreferredName() const
{
    return QStringLiteral("Environment Map");
}

QString OxEnvironmentMapBrick::getDefaultCategory() const
{
    return QStringLiteral("Lighting/");
}

OxShaderString* OxEnvironmentMapBrick::getBrickClassShaderCode() const
{
    return OxEnvironmentLookup::transformFunction(kEnvironmentTransform);
}

OxShaderString* OxEnvironmentMapBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return OxEnvironmentLookup::mapFileCode(*this, "envColor", "environment", kEnvironmentTransform, varCallNames, varArgNames);
}
