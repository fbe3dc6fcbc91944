/*
 * Builds a light shader that shines in one direction, along to - from. The code is joined in
 * order: getShaderCodeCall writes the tint line and the opening solar statement, scope 0 ends the
 * shadow part, and scope 1 assigns Cl and closes the block. The constructor files the parameters
 * in m_members, which the intensity getter and the render settings read.
 */
#include "oxdistancelightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxfloatproperty.h"
#include "oxlightroot.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxDistanceLightBrick::OxDistanceLightBrick()
    : OxDistanceLightBrick({"Distant Light", "Lights/", OxBrickSet::Light, OxBrickSet::DistantLight, true})
{
}

// Takes just the name, category, type and light type from the description. The scope count of 2
// and the light tokens are fixed here because the scoped code below depends on them; other fields
// set by the caller are ignored.
OxDistanceLightBrick::OxDistanceLightBrick(const OxBrickDescription& description)
    : OxDescribedBrick({description.preferredName, description.category, description.type, description.lightType, true, 2,
                        OxLightRoot::kLightTokens, 2})
{
    addMemberSection(&m_members);
    OxUndoStackLock lock;
    OxLightRoot::addTint(this);
    m_members.set(Shadow, OxLightRoot::addShadow(this), OxParamRecords::PropertyKind);
    m_members.set(Intensity, OxLightRoot::addIntensity(this, 1), OxParamRecords::PropertyKind);
    m_members.set(Color, OxLightRoot::addColor(this), OxParamRecords::PropertyKind);
    m_members.set(SampleMode, OxLightRoot::addSampleMode(this), OxParamRecords::PropertyKind);
    m_members.set(Illumination, OxLightRoot::addIllumination(this), OxParamRecords::PropertyKind);
    // The solar statement uses the names from and to literally, so they must stay as they are.
    addScopedParam(OxBrickParam::Point, QStringLiteral("from"), -1);
    addScopedParam(OxBrickParam::Point, QStringLiteral("to"), -1);
    OxLightRoot::addLightVectors(this);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}

OxFloatProperty* OxDistanceLightBrick::getIntensityControl() const
{
    // Either cast can fail, on a missing record or on a property that is not a float, and the
    // result is then null.
    const auto* intensity = qobject_cast<const OxPropertyParam*>(m_members.get(Intensity));
    return intensity ? qobject_cast<OxFloatProperty*>(intensity->getParamProperty()) : nullptr;
}

void OxDistanceLightBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setLightSettings(m_members.get(SampleMode), m_members.get(Illumination), set);
}

OxShaderString* OxDistanceLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The angle 0.0 makes the rays parallel. From (0,0,0) to (0,0,1) the axis is (0,0,1), and only
    // the direction between the points counts, not where they lie.
    return new OxShaderString(OxLightRoot::tintLine(getVarName(OxLightRoot::kTint, varCallNames, varArgNames)) +
                              OxLightRoot::lightTop(QStringLiteral("solar( to - from, 0.0 )")));
}

OxShaderString* OxDistanceLightBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                              int scope) const
{
    switch (scope) {
    case 0:
        return new OxShaderString(OxLightRoot::shadowScopeEnd(getVarName(OxLightRoot::kShadow, varCallNames, varArgNames)));
    case 1:
        // tint and shad are shader variables written out by name, so the earlier pieces must have
        // set them: this text works only after the opening and scope 0. Its brace closes the block
        // those pieces leave open.
        return new OxShaderString(QStringLiteral("Cl = tint * shad * %1 * %2;\n}\n")
                                      .arg(getVarName(OxLightRoot::kIntensity, varCallNames, varArgNames),
                                           getVarName(OxLightRoot::kColor, varCallNames, varArgNames)));
    default:
        // Other scopes get an empty code object instead of null.
        return new OxShaderString;
    }
}
