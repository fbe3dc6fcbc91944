/*
 * Connects the shared environment map parameters and code to the shader function environment, with
 * one colour output.
 */
#include "oxenvironmentmapbrick.h"

#include "oxenvironmentlookup.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
// Used for both the definition and the call, so the generated names match.
const char* const kEnvironmentTransform = "ox_env_map_transform";
} // namespace

OxEnvironmentMapBrick::OxEnvironmentMapBrick() : OxDescribedBrick({"Environment Map", "Lighting/"})
{
    OxUndoStackLock lock;
    // The output name "envColor" has to be the one passed to mapFileCode below, which looks the
    // variable up by it.
    OxEnvironmentLookup::addMapFileParameters(*this, "envColor", tr("Color"));
}

OxShaderString* OxEnvironmentMapBrick::getBrickClassShaderCode() const
{
    return OxEnvironmentLookup::transformFunction(kEnvironmentTransform);
}

OxShaderString* OxEnvironmentMapBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return OxEnvironmentLookup::mapFileCode(*this, "envColor", "environment", kEnvironmentTransform, varCallNames, varArgNames);
}
