#include "oxmappedindirectdiffusebrick.h"

#include "oxenvironmentlookup.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const char* const kMappedIndirectTransform = "ox_indir_dif_transform";
} // namespace

OxMappedIndirectDiffuseBrick::OxMappedIndirectDiffuseBrick()
{
    OxUndoStackLock lock;
    OxEnvironmentLookup::addMapFileParameters(*this, "indirectDiffuse", tr("Indirect Diffuse"));
}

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

OxShaderString* OxMappedIndirectDiffuseBrick::getBrickClassShaderCode() const
{
    return OxEnvironmentLookup::transformFunction(kMappedIndirectTransform);
}

OxShaderString* OxMappedIndirectDiffuseBrick::getShaderCodeCall(const QStringList& varCallNames,
                                                                const QStringList& varArgNames) const
{
    return OxEnvironmentLookup::mapFileCode(*this, "indirectDiffuse", "indirectdiffuse", kMappedIndirectTransform, varCallNames,
                                            varArgNames);
}
