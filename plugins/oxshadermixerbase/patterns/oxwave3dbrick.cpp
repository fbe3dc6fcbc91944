/*
 * Writes one assignment that takes the sine of the distance between a centre and the scaled point.
 * The point's space depends on whether its input is connected, which getShaderCodeCall checks each
 * time it builds the text.
 */
#include "oxwave3dbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QVector3D>

OxWave3DBrick::OxWave3DBrick() : OxDescribedBrick({"Wave 3D", "Patterns/"})
{
    OxUndoStackLock lock;
    addPorts({
        OxBrickPort::out(OxBrickParam::Float, "wave3d", "Wave 3D"),
        OxBrickPort::floatValue("xCenter", "X Center", 1.0f),
        OxBrickPort::floatValue("yCenter", "Y Center", 1.0f),
        // Stored files know the z centre's property as "height"; the code names it "zCenter".
        OxBrickPort::floatValue("zCenter", "Z Center", 1.0f).storedAs("height"),
        OxBrickPort::floatValue("freq", "Frequency", 30.0f),
        OxBrickPort::floatValue("phase", "Phase", 0.0f),
    });
    const QVector3D scale(0.01f, 0.01f, 0.01f);
    // Added between two addPorts calls, which keeps the scale after the phase and before the point
    // in the parameter order.
    addVec3Parameter(QStringLiteral(""), OxBrickParam::Point, QStringLiteral("scale"), tr("Scale"), scale, scale);
    addPorts({OxBrickPort::in(OxBrickParam::Point, "p", "P", "P")});
}

OxShaderString* OxWave3DBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    QString point = var("p");
    // The shaded point is taken into object space so that the waves move with the object.
    const OxBrickParam* pointIn = findParameterByArg(QStringLiteral("p"));
    // Only the unconnected default is transformed; a connected value is used in whatever space it
    // arrives.
    if (pointIn && pointIn->getNumConnections() < 1)
        point = QStringLiteral("transform(\"object\",%1)").arg(point);
    // The scale multiplies the point component by component before the distance is taken, so the
    // centre is in scaled units: with scale 0.01, the object point (100, 100, 100) lands on the
    // default centre (1, 1, 1).
    return new OxShaderString(QStringLiteral("%1 = sin(distance(point(%2,%3,%4),%5*%6) * %7 + %8);")
                                  .arg(var("wave3d"))
                                  .arg(var("xCenter"))
                                  .arg(var("yCenter"))
                                  .arg(var("zCenter"))
                                  .arg(var("scale"))
                                  .arg(point)
                                  .arg(var("freq"))
                                  .arg(var("phase")));
}
