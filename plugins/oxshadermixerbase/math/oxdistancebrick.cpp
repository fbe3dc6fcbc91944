#include "oxdistancebrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxDistanceBrick::OxDistanceBrick()
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("point1"), tr("Point 1"), QVector3D(), QVector3D());
    addVec3Parameter(noPath, OxBrickParam::Point, QStringLiteral("point2"), tr("Point 2"), QVector3D(), QVector3D());
    addOutParameter(OxBrickParam::Float, QStringLiteral("distance"), tr("Distance"), false);
}

int OxDistanceBrick::type() const
{
    return 0;
}

QString OxDistanceBrick::getPreferredName() const
{
    return QStringLiteral("Distance");
}

QString OxDistanceBrick::getDefaultCategory() const
{
    return QStringLiteral("Math/");
}

OxShaderString* OxDistanceBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(QStringLiteral("%1=distance(%2,%3);").arg(var("distance"), var("point1"), var("point2")));
}
