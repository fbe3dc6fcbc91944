/*
 * Emits one distance() statement over two point inputs and assigns it to a float output. Both
 * points start at the origin, so the result is 0 until one is edited or linked; with the second at
 * (3, 4, 0) it is 5.
 */
#include "oxdistancebrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxDistanceBrick::OxDistanceBrick() : OxDescribedBrick({"Distance", "Math/"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("point1"), tr("Point 1"), QVector3D(), QVector3D());
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("point2"), tr("Point 2"), QVector3D(), QVector3D());
    addOutParameter(OxBrickParam::Float, QStringLiteral("distance"), tr("Distance"), false);
}

OxShaderString* OxDistanceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(QStringLiteral("%1=distance(%2,%3);").arg(var("distance"), var("point1"), var("point2")));
}
