/*
 * Writes a light whose colour comes from one call to ox_indirectlight instead of an illuminate
 * block. The base class supplies the shared parameters, their records and the renderer settings,
 * while this class adds the gathering controls and writes the call. The constructor keeps an
 * order: intensity and tint first, then its own parameters, then addSamplingAndRoot for the
 * closing ones.
 */
#include "oxindirectlightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxlightroot.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kIndirectSamples = QStringLiteral("samples");
const QString kIndirectFinalGather = QStringLiteral("finalgather");
const QString kIndirectMaxDistance = QStringLiteral("maxdist");
const QString kIndirectMinDepth = QStringLiteral("mindepth");
} // namespace

OxIndirectLightBrick::OxIndirectLightBrick() : OxPhotonLightRoot({"Indirect Light(Camera)", nullptr, OxBrickSet::Light})
{
    setClassFragment("light_indirectlight");
    OxUndoStackLock lock;
    addIntensityAndColor(tr("Intensity"), OxLightRoot::kTint, tr("Indirect Tint"));
    OxPropertyParam* samples =
        addIntParameter(QString(), kIndirectSamples, tr("Samples"), kIndirectSamples, 64, 64, 1, 2048, true);
    // Of the four controls added here, only the sample count gets a record; the code call finds
    // them all by argument name.
    m_members.set(Samples, samples, OxParamRecords::PropertyKind);
    OxPropertyParam* finalGather =
        addBoolParameter(QString(), kIndirectFinalGather, tr("Do Final Gather"), kIndirectFinalGather, true, true);
    OxPropertyParam* maxDistance =
        addFloatParameter(QString(), kIndirectMaxDistance, tr("Max Distance"), kIndirectMaxDistance, 1000000, 1000000);
    OxPropertyParam* minDepth =
        addIntParameter(QString(), kIndirectMinDepth, tr("Min Depth"), kIndirectMinDepth, 1, 1, 0, 32, true);
    for (OxPropertyParam* fixed : {samples, finalGather, maxDistance, minDepth})
        fixed->setConnectable(false);
    addSamplingAndRoot();
}

OxShaderString* OxIndirectLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const QString& arg) { return getVarName(arg, varCallNames, varArgNames); };
    // The arguments are positional and in another order than the parameters: intensity, final
    // gather, samples, maximum distance, minimum depth. The tint stays outside the call and
    // multiplies its result.
    return new OxShaderString(QStringLiteral("Cl = %1 *  ox_indirectlight(").arg(var(OxLightRoot::kTint)) +
                              var(OxLightRoot::kIntensity) + QLatin1Char(',') + var(kIndirectFinalGather) + QLatin1Char(',') +
                              var(kIndirectSamples) + QLatin1Char(',') + var(kIndirectMaxDistance) + QLatin1Char(',') +
                              var(kIndirectMinDepth) + QStringLiteral(");"));
}
