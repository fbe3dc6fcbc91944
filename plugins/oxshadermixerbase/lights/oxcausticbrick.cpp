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

OxCausticBrick::OxCausticBrick() : OxDescribedBrick({"Caustic Light(Camera)", nullptr, OxBrickSet::Light})
{
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    m_members.set(Intensity,
                  addFloatParameter(QString(), OxLightRoot::kIntensity, tr("Intensity"), OxLightRoot::kIntensity, 1, 1),
                  OxParamRecords::PropertyKind);
    m_members.set(
        Color,
        addColorParameter(QString(), OxLightRoot::kColor, tr("Caustics Color"), OxLightRoot::kColor, QColor(255, 255, 255, 255)),
        OxParamRecords::PropertyKind);
    OxPropertyParam* samples =
        addIntParameter(QString(), kCausticSamples, tr("Samples"), kCausticSamples, 100, 100, 1, 2048, true);
    samples->setConnectable(false);
    m_members.set(Samples, samples, OxParamRecords::PropertyKind);
    m_members.set(SampleMode, OxLightRoot::addSampleMode(this), OxParamRecords::PropertyKind);
    m_members.set(Illumination, OxLightRoot::addIllumination(this), OxParamRecords::PropertyKind);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}

void OxCausticBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setPhotonLightSettings(m_members.get(SampleMode), m_members.get(Illumination), set, renderer);
}

OxShaderString* OxCausticBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    QString code = lookupShaderFragment("causticlight");
    code.replace(QStringLiteral("%caustic_color"), getVarName(OxLightRoot::kColor, varCallNames, varArgNames));
    code.replace(QStringLiteral("%intensity"), getVarName(OxLightRoot::kIntensity, varCallNames, varArgNames));
    code.replace(QStringLiteral("%estimator"), getVarName(kCausticSamples, varCallNames, varArgNames));
    return new OxShaderString(code);
}
