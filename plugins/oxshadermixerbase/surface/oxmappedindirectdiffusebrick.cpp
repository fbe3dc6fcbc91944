/*
 * Produces diffuse light read from an environment map by leaving both the parameters and the code
 * to OxEnvironmentLookup. The class code supplies the transform function that the call code then
 * names.
 */
#include "oxmappedindirectdiffusebrick.h"

#include "oxenvironmentlookup.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
// Shared by the definition and the call, so the two names cannot drift apart.
const char* const kMappedIndirectTransform = "ox_indir_dif_transform";
} // namespace

OxMappedIndirectDiffuseBrick::OxMappedIndirectDiffuseBrick() : OxDescribedBrick({"Mapped Indirect Diffuse", "Lighting/"})
{
    OxUndoStackLock lock;
    OxEnvironmentLookup::addMapFileParameters(*this, "indirectDiffuse", tr("Indirect Diffuse"));
}

OxShaderString* OxMappedIndirectDiffuseBrick::getBrickClassShaderCode() const
{
    return OxEnvironmentLookup::transformFunction(kMappedIndirectTransform);
}

OxShaderString* OxMappedIndirectDiffuseBrick::getShaderCodeCall(const QStringList& varCallNames,
                                                                const QStringList& varArgNames) const
{
    // The first name has to be the one the constructor gave to addMapFileParameters.
    return OxEnvironmentLookup::mapFileCode(*this, "indirectDiffuse", "indirectdiffuse", kMappedIndirectTransform, varCallNames,
                                            varArgNames);
}
