/*
 * Builds a transform statement from a chosen space, a matrix and a point. The statement's text is
 * a parameter of transformCall, so a derived brick can emit another function with the same
 * arguments.
 */
#include "oxmatrixtransformbrick.h"

#include "oxbrickparam.h"
#include "oxdefaultinparam.h"
#include "oxshaderstring.h"
#include "oxtransformparts.h"
#include "oxundostacklock.h"

OxMatrixTransformBrick::OxMatrixTransformBrick()
    : OxSelectorBrick({"Matrix Transform", "Math/"}, SectionMembers, OxTransformParts::spaces())
{
    OxUndoStackLock lock;
    // The space is a selector and no shader parameter; its chosen item goes into the code as text.
    m_selector.add(QStringLiteral("fromSpace"), tr("From"));
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), QStringLiteral("P"));
    addMatrixParameter(QStringLiteral(""), QStringLiteral("transformMat"), tr("Transform Matrix"));
    addOutParameter(OxBrickParam::Point, QStringLiteral("outPoint"), tr("OutPoint"), false);
}

OxShaderString* OxMatrixTransformBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    // The quotes around %2 belong to the template, as the space name is inserted bare and the
    // shader function expects a string.
    return transformCall(QStringLiteral("%1=transform(\"%2\",%3,%4);"), varCallNames, varArgNames);
}

// A derived brick that uses this must keep parameters named "outPoint", "transformMat" and
// "point", since they are looked up by name.
OxShaderString* OxMatrixTransformBrick::transformCall(const QString& statement, const QStringList& varCallNames,
                                                      const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(statement.arg(var("outPoint"), m_selector.selectedItem(), var("transformMat"), var("point")));
}
