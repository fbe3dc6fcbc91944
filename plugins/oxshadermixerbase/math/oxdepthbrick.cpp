#include "oxdepthbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxDepthBrick::OxDepthBrick()
{
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), QStringLiteral("P"));
    addOutParameter(OxBrickParam::Float, QStringLiteral("depth"), tr("Depth"), false);
}

int OxDepthBrick::type() const
{
    return 0;
}

QString OxDepthBrick::getPreferredName() const
{
    return QStringLiteral("Depth");
}

QString OxDepthBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxDepthBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return new OxShaderString(QStringLiteral("%1=depth(%2);")
                                  .arg(getVarName(QStringLiteral("depth"), varCallNames, varArgNames),
                                       getVarName(QStringLiteral("point"), varCallNames, varArgNames)));
}
