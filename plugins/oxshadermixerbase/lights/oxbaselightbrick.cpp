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
{
    OxUndoStackLock lock;
    m_members.set(LightColor,
                  addColorParameter(QString(), kBaseLightColor, tr("Light Color"), kBaseLightColor, QColor(255, 255, 255, 255)),
                  OxParamRecords::PropertyKind);
    addScopedParam(OxBrickParam::Point, QStringLiteral("to"), -1);
    addScopedParam(OxBrickParam::Point, QStringLiteral("from"), -1);
    m_members.set(RootSettings, OxLightRoot::addRootSettings(this, QStringLiteral("0")), OxParamRecords::DefaultInKind);
}

bool OxBaseLightBrick::loadSection(OxInFile* file, short id)
{
    if (id != SectionMembers)
        return OxShaderBrick::loadSection(file, id);
    OxParamRecords::read(file);
    return true;
}

void OxBaseLightBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (id == SectionMembers)
        m_members.setPointer(index, object);
    else
        OxShaderBrick::setPointer(file, id, index, object);
}

void OxBaseLightBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    m_members.write(file, SectionMembers);
}

int OxBaseLightBrick::type() const
{
    return OxBrickSet::Light;
}

int OxBaseLightBrick::lightType() const
{
    return OxBrickSet::BaseLight;
}

int OxBaseLightBrick::getNumOfClassTokens() const
{
    return 2;
}

QString OxBaseLightBrick::getClassTokenName(int index) const
{
    return OxLightRoot::tokenName(index);
}

int OxBaseLightBrick::getClassTokenType(int) const
{
    return OxLightRoot::tokenType();
}

QString OxBaseLightBrick::getClassTokenDefaultValue(int index) const
{
    return OxLightRoot::tokenDefaultValue(index);
}

QString OxBaseLightBrick::getPreferredName() const
{
    return QStringLiteral("Base Light");
}

QString OxBaseLightBrick::getDefaultCategory() const
{
    return QStringLiteral("Lights/");
}

OxPropertyParam* OxBaseLightBrick::getLightColorParam() const
{
    return qobject_cast<OxPropertyParam*>(m_members.get(LightColor));
}

void OxBaseLightBrick::setBrickRenderSettings(OxBrickSet* set, OxRenderer* renderer)
{
    OxShaderBrick::setBrickRenderSettings(set, renderer);
    OxLightRoot::setEmitPhotons(set, true);
}

OxShaderString* OxBaseLightBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("Cl = %1;").arg(getVarName(kBaseLightColor, varCallNames, varArgNames)));
}
