#include "oxspotsbrick.h"

#include "oxbrickparam.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxSpotsBrick::OxSpotsBrick() : OxDescribedBrick({"Spots", "Patterns/"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addOutParameter(OxBrickParam::Float, QStringLiteral("spots"), tr("Spots"), false);
    addFloatParameter(noPath, QStringLiteral("intensity"), tr("Intensity"), QStringLiteral("intensity"), 1.25f, 1.25f);
    addFloatParameter(noPath, QStringLiteral("threshold"), tr("Threshold"), QStringLiteral("threshold"), 0.75f, 0.75f);
    addFloatParameter(noPath, QStringLiteral("blending"), tr("Blending"), QStringLiteral("blending"), 1.0f, 1.0f);
    addDefaultInParameter(OxBrickParam::Point, QStringLiteral("p"), tr("Point"), QStringLiteral("P"));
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
    script.addLine(QStringLiteral("%1 =  %2 * float noise(0.1 * %3 * %4);").arg(spots).arg(intensity).arg(blending).arg(point),
                   0);
    script.addLine(QStringLiteral("if(%1 < %2){ %3 = 0; }").arg(spots).arg(threshold).arg(spots), 0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}
