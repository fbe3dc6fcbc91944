/*
 * Emits one depth() statement that takes the point input and assigns to the float output. The
 * input defaults to P, and the names "point" and "depth" must stay the same in the constructor and
 * in getShaderCodeCall().
 */
#include "oxdepthbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxDepthBrick::OxDepthBrick() : OxDescribedBrick({"Depth", "Math/"})
{
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), QStringLiteral("P"));
    addOutParameter(OxBrickParam::Float, QStringLiteral("depth"), tr("Depth"), false);
}

OxShaderString* OxDepthBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("%1=depth(%2);")
                                  .arg(getVarName(QStringLiteral("depth"), varCallNames, varArgNames),
                                       getVarName(QStringLiteral("point"), varCallNames, varArgNames)));
}
