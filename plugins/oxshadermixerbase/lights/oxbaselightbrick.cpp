/*
 * Builds a minimal light root whose shader code is a single assignment to Cl. The constructor
 * creates the colour parameter and files it in m_members, where getLightColorParam finds it again.
 * The description asks for no scopes, so the one statement from getShaderCodeCall is all the code
 * this class writes.
 */
#include "oxbaselightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxlightroot.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kBaseLightColor = QStringLiteral("lightColor");
} // namespace

OxBaseLightBrick::OxBaseLightBrick()
    : OxDescribedBrick(
          {"Base Light", "Lights/", OxBrickSet::Light, OxBrickSet::BaseLight, false, 0, OxLightRoot::kLightTokens, 2})
{
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    m_members.set(LightColor,
                  addColorParameter(QString(), kBaseLightColor, tr("Light Color"), kBaseLightColor, QColor(255, 255, 255, 255)),
                  OxParamRecords::PropertyKind);
    // Scope -1 lies outside the numbered scopes, so neither point is tied to a scoped piece of
    // code.
    addScopedParam(OxBrickParam::Point, QStringLiteral("to"), -1);
    addScopedParam(OxBrickParam::Point, QStringLiteral("from"), -1);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}

OxPropertyParam* OxBaseLightBrick::getLightColorParam() const
{
    // Gives null when the record is empty or holds something other than a property parameter, so
    // callers must check.
    return qobject_cast<OxPropertyParam*>(m_members.get(LightColor));
}

void OxBaseLightBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    // The general brick settings are applied first, then photon emission is switched on for this
    // light.
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setEmitPhotons(set, true);
}

OxShaderString* OxBaseLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("Cl = %1;").arg(getVarName(kBaseLightColor, varCallNames, varArgNames)));
}
