#include "oxmatrixtransformbrick.h"

#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxshaderstring.h"
#include "oxtransformparts.h"
#include "oxundostacklock.h"

OxMatrixTransformBrick::OxMatrixTransformBrick()
    : OxDescribedBrick({"Matrix Transform", "Math/"}), m_fromSpace(this, SectionMembers, OxTransformParts::spaces())
{
    OxUndoStackLock lock;
    m_fromSpace.add(QStringLiteral("fromSpace"), tr("From"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), QStringLiteral("P"));
    addMatrixParameter(QStringLiteral(""), QStringLiteral("transformMat"), tr("Transform Matrix"));
    addOutParameter(OxBrickParam::Point, QStringLiteral("outPoint"), tr("OutPoint"), false);
}

bool OxMatrixTransformBrick::loadSection(OxInFile* file, short id)
{
    if (!m_fromSpace.ownsSection(id))
        return OxShaderBrick::loadSection(file, id);
    m_fromSpace.load(file);
    return true;
}

void OxMatrixTransformBrick::setPointer(const OxInFile* file, short id, short index, OxBase* object)
{
    if (m_fromSpace.ownsSection(id))
        m_fromSpace.setPointer(index, object);
    else
        OxShaderBrick::setPointer(file, id, index, object);
}

void OxMatrixTransformBrick::save(OxOutFile* file)
{
    OxShaderBrick::save(file);
    m_fromSpace.save(file);
}

OxShaderString* OxMatrixTransformBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return transformCall(QStringLiteral("%1=transform(\"%2\",%3,%4);"), varCallNames, varArgNames);
}

OxShaderString* OxMatrixTransformBrick::transformCall(const QString& statement, const QStringList& varCallNames,
                                                      const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(statement.arg(var("outPoint"), m_fromSpace.selectedItem(), var("transformMat"), var("point")));
}
