/*
 * Produces a light shader from a stored code template. The constructor adds the sample count
 * between the two groups of parameters that the base class supplies, and getShaderCodeCall fills
 * the template's placeholders with the resolved parameter names.
 */
#include "oxcausticbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxlightroot.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kCausticSamples = QStringLiteral("samples");
} // namespace

OxCausticBrick::OxCausticBrick() : OxPhotonLightRoot({"Caustic Light(Camera)", nullptr, OxBrickSet::Light})
{
    OxUndoStackLock lock;
    addIntensityAndColor(tr("Intensity"), OxLightRoot::kColor, tr("Caustics Color"));
    OxPropertyParam* samples =
        addIntParameter(QString(), kCausticSamples, tr("Samples"), kCausticSamples, 100, 100, 1, 2048, true);
    // The count takes no connection, so it stays a plain integer instead of a value computed by a
    // network.
    samples->setConnectable(false);
    m_members.set(Samples, samples, OxParamRecords::PropertyKind);
    addSamplingAndRoot();
}

OxShaderString* OxCausticBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The placeholders must match the template's spelling exactly: replace() changes nothing, and
    // reports nothing, when a marker is absent. The samples parameter fills %estimator.
    QString code = lookupShaderFragment("causticlight");
    code.replace(QStringLiteral("%caustic_color"), getVarName(OxLightRoot::kColor, varCallNames, varArgNames));
    code.replace(QStringLiteral("%intensity"), getVarName(OxLightRoot::kIntensity, varCallNames, varArgNames));
    code.replace(QStringLiteral("%estimator"), getVarName(kCausticSamples, varCallNames, varArgNames));
    return new OxShaderString(code);
}
