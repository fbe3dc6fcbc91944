/*
 * Emits an illuminance loop that takes each light's __inShadow away from 1 and outputs the clamped
 * remainder, inverted, as a mask.
 */
#include "oxshadowcatcherbrick.h"

#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxscript.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

namespace {
const QString kCatcherPoint = QStringLiteral("p");
const QString kCatcherNormal = QStringLiteral("Nf");
const QString kCatcherMask = QStringLiteral("out");
} // namespace

OxShadowCatcherBrick::OxShadowCatcherBrick() : OxDescribedBrick({"Shadow Catcher", "Lighting/", OxBrickSet::AnyShader})
{
    OxUndoStackLock lock;
    addDefaultInParameter(OxBrickParam::Point, kCatcherPoint, tr("Point"), QStringLiteral("P"));
    // The surface root is expected to provide Nf.
    addDefaultInParameter(OxBrickParam::Normal, kCatcherNormal, tr("Nf"), QStringLiteral("Nf"));
    addOutParameter(OxBrickParam::Color, kCatcherMask, tr("In Shadow"), false);
}

OxShaderString* OxShadowCatcherBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    OxScript script;
    script.addLine(QStringLiteral("{"));
    script.addLine(QStringLiteral("color result = 0;"));
    script.addLine(QStringLiteral("float first = 1;"));
    // The angle of PI/2 about the normal admits only lights on the front side; if there are none,
    // result stays 0 and the mask is 1.
    script.addLine(
        QStringLiteral("illuminance(%1,%2,PI/2){")
            .arg(getVarName(kCatcherPoint, varCallNames, varArgNames), getVarName(kCatcherNormal, varCallNames, varArgNames)));
    script.addLine(QStringLiteral("if(first){result = 1; first = 0;}"));
    // Reset for each light, because lightsource() leaves the variable alone when a light has no
    // __inShadow; such a light then takes nothing away.
    script.addLine(QStringLiteral("color inShadow = 0;"));
    script.addLine(QStringLiteral("lightsource( \"__inShadow\", inShadow );"));
    script.addLine(QStringLiteral("result = result - inShadow;"));
    script.addLine(QStringLiteral("}"));
    // One light at 0.25 leaves 0.75, so the mask is 0.25; two at 0.7 and 0.6 leave -0.3, which the
    // clamp turns into a mask of 1.
    script.addLine(QStringLiteral("%1 = 1 - clamp(result,0,1);").arg(getVarName(kCatcherMask, varCallNames, varArgNames)));
    script.addLine(QStringLiteral("}"));
    return new OxShaderString(script.getCode());
}
