/*
 * Extends the distance light with a cone, a soft edge and a decay. getShaderCodeCall emits the
 * axis A and the illuminate statement; scope 1 then works out the attenuation from A and writes
 * Cl, while other scopes go to the base class. The scope 1 text uses names it does not declare, so
 * it has to follow the first piece in the same shader.
 */
#include "oxspotlightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxfloatproperty.h"
#include "oxlightroot.h"
#include "oxpropertyparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kSpotConeOutside = QStringLiteral("coneoutside");
const QString kSpotConeInside = QStringLiteral("coneinside");
const QString kSpotBeamDistribution = QStringLiteral("beamdistribution");
// Cl multiplies this by the decay input, so a decay of 0.0001 brings it down to 10.
constexpr float kSpotIntensity = 100000;
} // namespace

OxSpotLightBrick::OxSpotLightBrick() : OxDistanceLightBrick({"Spot Light", "Lights/", OxBrickSet::Light, OxBrickSet::SpotLight})
{
    addMemberSection(&m_spotMembers);
    OxUndoStackLock lock;
    OxPropertyParam* coneOutside =
        addFloatParameter(QString(), kSpotConeOutside, tr("Spread Angle"), QStringLiteral("Spread Angle"), 30, 30);
    changeParamIndex(coneOutside, 1);
    if (OxFloatProperty* intensity = getIntensityControl()) {
        intensity->setDefaultValue(kSpotIntensity);
        intensity->setValue(kSpotIntensity);
    }
    // Looked up after the spread angle has moved, since that move can shift the intensity. If the
    // intensity is at 4, the three inputs below go to 4, 5 and 6.
    const int coneIndex = findParameterIndexByArg(OxLightRoot::kIntensity);
    OxPropertyParam* coneInside = addFloatParameter(QString(), kSpotConeInside, tr("Inner Angle"), kSpotConeInside, 0, 0);
    coneInside->setScope(1);
    changeParamIndex(coneInside, coneIndex);
    OxPropertyParam* beam = addFloatParameter(QString(), kSpotBeamDistribution, tr("Distribution"), kSpotBeamDistribution, 1, 1);
    beam->setScope(1);
    changeParamIndex(beam, coneIndex + 1);
    OxDefaultInParam* decay = OxLightRoot::addDecayExpression(this);
    changeParamIndex(decay, coneIndex + 2);
    m_spotMembers.set(Decay, decay, OxParamRecords::DefaultInKind);
    m_spotMembers.set(ConeOutside, coneOutside, OxParamRecords::PropertyKind);
    m_spotMembers.set(ConeInside, coneInside, OxParamRecords::PropertyKind);
    m_spotMembers.set(BeamDistribution, beam, OxParamRecords::PropertyKind);
}

OxShaderString* OxSpotLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // illuminate measures its angle from the axis, so the default of 30 gives a cone 60 degrees
    // across.
    return new OxShaderString(
        OxLightRoot::tintLine(getVarName(OxLightRoot::kTint, varCallNames, varArgNames)) +
        QStringLiteral("uniform vector A = (to - from) / length( to - from );\n") +
        OxLightRoot::lightTop(
            QStringLiteral("illuminate( P, A, radians(%1) )").arg(getVarName(kSpotConeOutside, varCallNames, varArgNames))));
}

OxShaderString* OxSpotLightBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                          int scope) const
{
    if (scope != 1)
        return OxDistanceLightBrick::getScopedShaderCodeCall(varCallNames, varArgNames, scope);
    const auto var = [&](const QString& arg) { return getVarName(arg, varCallNames, varArgNames); };
    OxScript script;
    // A has unit length, so dividing by the length of L alone gives the cosine.
    script.addLine(QStringLiteral("float cosangle = L.A / length( L );"));
    // The line has no "%1": the one substitution fills its "%2".
    script.addLine(QStringLiteral("float atten = pow( cosangle, radians(%2) );").arg(var(kSpotBeamDistribution)));
    // Rises from 0 at the outer angle to 1 at the inner one. With the defaults of 30 and 0, a
    // point 15 degrees off the axis lies at (0.966 - 0.866) / (1 - 0.866), about 0.75 of the way,
    // which smoothstep turns into about 0.84.
    script.addLine(QStringLiteral("atten *= smoothstep( cos( radians(%1) ), cos( radians(%2) ), cosangle );")
                       .arg(var(kSpotConeOutside), var(kSpotConeInside)));
    // The closing brace has no partner in this scope's text; it ends the block around Cl, so this
    // line must stay last.
    script.addLine(QStringLiteral("Cl = atten * tint * shad * %1 * %2 * %3;\n}\n")
                       .arg(var(OxLightRoot::kIntensity), var(OxLightRoot::kColor), var(OxLightRoot::kDecay)));
    return new OxShaderString(script.getCode());
}
