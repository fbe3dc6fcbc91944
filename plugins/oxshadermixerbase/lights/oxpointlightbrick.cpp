#include "oxpointlightbrick.h"

#include "oxbrickset.h"
#include "oxdefaultinparam.h"
#include "oxlightroot.h"
#include "oxpropertyparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxPointLightBrick::OxPointLightBrick()
{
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

bool OxPointLightBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    OxParamRecords::read(file);
    return true;
}

void OxPointLightBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionMembers)
        m_members.setPointer(index, object);
    else
        OxShaderBrick::setPointer(file, id, index, object);
}

void OxPointLightBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    m_members.write(file, SectionMembers);
}

int OxPointLightBrick::type() const
{
    return OxBrickSet::Light;
}

int OxPointLightBrick::lightType() const
{
    return OxBrickSet::PointLight;
}

bool OxPointLightBrick::isScopedBrick() const
{
    return true;
}

int OxPointLightBrick::getNumOfClassTokens() const
{
    return 1;
}

// The one token "from", whatever the index.
QString OxPointLightBrick::getClassTokenName(int) const
{
    return OxLightRoot::tokenName(1);
}

int OxPointLightBrick::getClassTokenType(int) const
{
    return OxLightRoot::tokenType();
}

QString OxPointLightBrick::getClassTokenDefaultValue(int) const
{
    return OxLightRoot::tokenDefaultValue(1);
}

QString OxPointLightBrick::getPreferredName() const
{
    return QStringLiteral("Point Light");
}

QString OxPointLightBrick::getDefaultCategory() const
{
    return QStringLiteral("Lights/");
}

void OxPointLightBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setLightSettings(m_members.get(SampleMode), m_members.get(Illumination), set);
}

OxShaderString* OxPointLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(OxLightRoot::tintLine(getVarName(OxLightRoot::kTint, varCallNames, varArgNames)) +
                              OxLightRoot::lightTop(QStringLiteral("illuminate ( from )")));
}

OxShaderString* OxPointLightBrick::getScopedShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames,
                                                           int scope) const
{
    return OxLightRoot::decayedLightScopeCode(varCallNames, varArgNames, scope);
}

int OxPointLightBrick::getNumScopesNeeded() const
{
    return 2;
}
