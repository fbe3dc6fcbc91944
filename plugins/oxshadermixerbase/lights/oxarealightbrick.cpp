/*
 * Builds the root of an area light shader and passes its sampling options to the renderer. The
 * constructor creates the parameters and files most of them in m_members, from which
 * setBrickRenderSettings later reads the sample count, sample mode and illumination. The shader
 * text comes in two parts: getShaderCodeCall writes the tint line and the opening illuminate
 * statement, and the scoped code shared through OxLightRoot supplies the rest.
 */
#include "oxarealightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxintproperty.h"
#include "oxlightroot.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kAreaPosition = QStringLiteral("p");
const QString kAreaNormal = QStringLiteral("n");
const QString kAreaConeAngle = QStringLiteral("piHalfs");
} // namespace

OxAreaLightBrick::OxAreaLightBrick() : OxDescribedBrick({"Area Light", "Lights/", OxBrickSet::AreaLight, 0, true, 2})
{
    // The two scopes declared in the description get their code from this shared function, so the
    // class needs no scoped override of its own.
    setScopedCode(&OxLightRoot::decayedLightScopeCode);
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    m_members.set(Position, addDefaultInParameter(OxBrickParam::Point, kAreaPosition, tr("P"), QStringLiteral("P")),
                  OxParamRecords::DefaultInKind);
    m_members.set(Normal, addDefaultInParameter(OxBrickParam::Normal, kAreaNormal, tr("Nn"), QStringLiteral("Nn")),
                  OxParamRecords::DefaultInKind);
    // In illuminate() the angle is measured from the axis to the edge of the cone, so PI/2 covers
    // the whole hemisphere around the normal.
    m_members.set(ConeAngle, addDefaultInParameter(OxBrickParam::Float, kAreaConeAngle, tr("Cone(PI/2)"), QStringLiteral("PI/2")),
                  OxParamRecords::DefaultInKind);
    OxLightRoot::addTint(this);
    m_members.set(Shadow, OxLightRoot::addShadow(this), OxParamRecords::PropertyKind);
    m_members.set(Intensity, OxLightRoot::addIntensity(this, 10), OxParamRecords::PropertyKind);
    // Records go by their Member number, not by order of creation: Decay is made before Color but
    // is number 10, while Color is 5. Keep the existing numbers when adding a parameter.
    OxPropertyParam* decay = addFloatParameter(QString(), OxLightRoot::kDecay, tr("Decay"), OxLightRoot::kDecay, 1, 1);
    decay->setScope(1);
    m_members.set(Decay, decay, OxParamRecords::PropertyKind);
    m_members.set(Color, OxLightRoot::addColor(this), OxParamRecords::PropertyKind);
    OxPropertyParam* samples =
        addIntParameter(QString(), QStringLiteral("samples"), tr("Samples"), QStringLiteral("samples"), 64, 64, 1, 512, true);
    OxLightRoot::makeRenderOnly(samples);
    m_members.set(Samples, samples, OxParamRecords::PropertyKind);
    m_members.set(SampleMode, OxLightRoot::addSampleMode(this), OxParamRecords::PropertyKind);
    m_members.set(Illumination, OxLightRoot::addIllumination(this), OxParamRecords::PropertyKind);
    OxLightRoot::addLightVectors(this);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}

bool OxAreaLightBrick::isActiveInShadowPass() const
{
    return false;
}

void OxAreaLightBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    // The count goes to the renderer as a light attribute and not through the shader call. Without
    // an integer property behind the record, or without a set, the attribute is left alone.
    const auto* count = OxLightRoot::propertyBehind<OxIntProperty>(m_members.get(Samples));
    if (count && set)
        set->setIntegerAttrib(QStringLiteral("light"), QStringLiteral("integer samples"), count->getValue());
    OxLightRoot::setEmitPhotons(set, true);
    OxLightRoot::setSamplingStrategy(m_members.get(SampleMode), set);
    OxLightRoot::setIlluminationTokens(m_members.get(Illumination), set);
}

OxShaderString* OxAreaLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // If the three names resolve to their default expressions, this gives "illuminate ( P, Nn,
    // PI/2 )".
    const QString call =
        QStringLiteral("illuminate ( %1, %2, %3 )")
            .arg(getVarName(kAreaPosition, varCallNames, varArgNames), getVarName(kAreaNormal, varCallNames, varArgNames),
                 getVarName(kAreaConeAngle, varCallNames, varArgNames));
    return new OxShaderString(OxLightRoot::tintLine(getVarName(OxLightRoot::kTint, varCallNames, varArgNames)) +
                              OxLightRoot::lightTop(call));
}
