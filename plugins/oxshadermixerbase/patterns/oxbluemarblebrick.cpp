#include "oxbluemarblebrick.h"

#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxundostacklock.h"

#include <QVector3D>

OxBlueMarbleBrick::OxBlueMarbleBrick() : m_pattern("bluemarble", "oxblue_marble", "p", {"output"})
{
    OxUndoStackLock lock;
    m_pattern.addPointInput(*this, tr("P"), QStringLiteral("P"));
    const QVector3D scale(0.1f, 0.1f, 0.1f);
    addVec3Parameter(QStringLiteral(""), OxBrickParam::Point, QStringLiteral("scale"), tr("Scale"), scale, scale);
    addOutParameter(OxBrickParam::Float, QStringLiteral("output"), tr("Output"), false);
}

QString OxBlueMarbleBrick::getPreferredName() const
{
    return QStringLiteral("Marble");
}

bool OxBlueMarbleBrick::loadSection(OxInFile* file, short id)
{
    return m_pattern.loadSection(file, id) || OxShaderBrick::loadSection(file, id);
}

void OxBlueMarbleBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (!m_pattern.setPointer(id, index, object))
        OxShaderBrick::setPointer(file, id, index, object);
}

void OxBlueMarbleBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    m_pattern.save(file);
}

int OxBlueMarbleBrick::type() const
{
    return 0;
}

QString OxBlueMarbleBrick::getDefaultCategory() const
{
    return QStringLiteral("Patterns/");
}

OxShaderString* OxBlueMarbleBrick::getBrickClassShaderCode() const
{
    return m_pattern.classCode();
}

OxShaderString* OxBlueMarbleBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return m_pattern.call(*this, varCallNames, varArgNames);
}
