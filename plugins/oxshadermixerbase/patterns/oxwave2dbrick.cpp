/*
 * Writes one assignment that takes the sine of the distance between the shaded (s, t) and a
 * centre, scaled by the frequency and shifted by the phase.
 */
#include "oxwave2dbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxWave2DBrick::OxWave2DBrick() : OxDescribedBrick({"Wave 2D", "Patterns/"})
{
    OxUndoStackLock lock;
    addPorts({
        OxBrickPort::out(OxBrickParam::Float, "wave2d", "Wave 2D"),
        OxBrickPort::floatValue("xCenter", "X Center", 0.5f),
        OxBrickPort::floatValue("yCenter", "Y Center", 0.5f),
        OxBrickPort::floatValue("height", "Height", 0.5f),
        OxBrickPort::floatValue("freq", "Frequency", 30.0f),
        OxBrickPort::floatValue("phase", "Phase", 0.0f),
        OxBrickPort::in(OxBrickParam::Float, "s", "S", "s"),
        OxBrickPort::in(OxBrickParam::Float, "t", "T", "t"),
    });
}

// The centre lies at the given height above the plane of (s, t, 0), so the distance never drops
// below the height's magnitude and a larger height flattens the rings near the middle. With the
// defaults, s = t = 0.5 gives a distance of 0.5 and sin(0.5 * 30 + 0) = sin(15), about 0.65.
OxShaderString* OxWave2DBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // Each value fills the lowest marker left, so the seventh and eighth land on %8 and %9.
    return new OxShaderString(QStringLiteral("%1 = sin(distance(point(%2,%3,%4),point(%5,%6,0)) * %8 + %9);")
                                  .arg(var("wave2d"))
                                  .arg(var("xCenter"))
                                  .arg(var("yCenter"))
                                  .arg(var("height"))
                                  .arg(var("s"))
                                  .arg(var("t"))
                                  .arg(var("freq"))
                                  .arg(var("phase")));
}
