/*
 * Builds a light that shines from one point in all directions, mostly from shared parts. The
 * constructor registers the parameters and their records, getShaderCodeCall writes the tint and
 * the emission block, and the scoped function set in the constructor writes the scope endings. The
 * settings step reads back the recorded sample mode and illumination.
 */
#include "oxpointlightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxlightroot.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxPointLightBrick::OxPointLightBrick()
    : OxDescribedBrick({"Point Light", "Lights/", OxBrickSet::Light, OxBrickSet::PointLight, true, 2,
                        &OxLightRoot::kLightTokens[1], 1, &OxLightRoot::kLightTokens[1]})
{
    // A shared function serves here where the gel light overrides getScopedShaderCodeCall; it
    // finds the shadow, intensity, colour and decay by the argument names that the calls below
    // give them.
    setScopedCode(&OxLightRoot::decayedLightScopeCode);
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    OxLightRoot::addTint(this);
    m_members.set(Shadow, OxLightRoot::addShadow(this), OxParamRecords::PropertyKind);
    m_members.set(Intensity, OxLightRoot::addIntensity(this, 1000), OxParamRecords::PropertyKind);
    m_members.set(Decay, OxLightRoot::addDecayExpression(this), OxParamRecords::DefaultInKind);
    m_members.set(Color, OxLightRoot::addColor(this), OxParamRecords::PropertyKind);
    m_members.set(SampleMode, OxLightRoot::addSampleMode(this), OxParamRecords::PropertyKind);
    m_members.set(Illumination, OxLightRoot::addIllumination(this), OxParamRecords::PropertyKind);
    addScopedParam(OxBrickParam::Point, QStringLiteral("from"), -1);
    OxLightRoot::addLightVectors(this);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}

void OxPointLightBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setLightSettings(m_members.get(SampleMode), m_members.get(Illumination), set);
}

OxShaderString* OxPointLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // An illuminate with a position but no axis and angle covers the whole sphere, and the gel
    // block stays empty.
    return new OxShaderString(OxLightRoot::tintLine(getVarName(OxLightRoot::kTint, varCallNames, varArgNames)) +
                              OxLightRoot::lightTop(QStringLiteral("illuminate ( from )")));
}
