/*
 * Writes a braced shader block that assigns scaled noise to the output and then sets it to 0 where
 * it falls below the threshold.
 */
#include "oxspotsbrick.h"

#include "oxbrickparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxSpotsBrick::OxSpotsBrick() : OxDescribedBrick({"Spots", "Patterns/"})
{
    OxUndoStackLock lock;
    addPorts({
        OxBrickPort::out(OxBrickParam::Float, "spots", "Spots"),
        OxBrickPort::floatValue("intensity", "Intensity", 1.25f),
        OxBrickPort::floatValue("threshold", "Threshold", 0.75f),
        OxBrickPort::floatValue("blending", "Blending", 1.0f),
        OxBrickPort::in(OxBrickParam::Point, "p", "Point", "P"),
    });
}

OxShaderString* OxSpotsBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    const QString spots = var("spots");
    const QString intensity = var("intensity");
    const QString threshold = var("threshold");
    const QString blending = var("blending");
    const QString point = var("p");
    OxScript script;
    script.addLine(QStringLiteral("{"), 0);
    // Blending multiplies the point and so changes the size of the spots, while intensity scales
    // the noise. With the defaults, noise of 0.5 gives 1.25 * 0.5 = 0.625, which is under 0.75 and
    // becomes 0; noise of 0.7 gives 0.875 and stays.
    script.addLine(QStringLiteral("%1 =  %2 * float noise(0.1 * %3 * %4);").arg(spots).arg(intensity).arg(blending).arg(point),
                   0);
    // The test is strict, so a value equal to the threshold is kept.
    script.addLine(QStringLiteral("if(%1 < %2){ %3 = 0; }").arg(spots).arg(threshold).arg(spots), 0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
