#include "oxclaybrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "patterns/oxpatterncall.h"

OxClayBrick::OxClayBrick() : OxDescribedBrick({"Clay", "Lighting/"})
{
    OxUndoStackLock lock;
    setClassFragment("clay");
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("n"), tr("N"), QStringLiteral("Nf"));
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("v"), tr("V"), QStringLiteral("V"));
    addFloatParameter(noPath, QStringLiteral("roughness"), tr("Roughness"), QStringLiteral("roughness"), 0.1f, 0.1f, 0.0f, 2.0f,
                      true);
    // Clay starts as a dark olive rather than white.
    addColorParameter(noPath, QStringLiteral("colorIn"), tr("Color"), QStringLiteral("colorIn"), QColor(55, 55, 0, 255));
    addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f, 0.0f, 100.0f);
    addOutParameter(OxBrickParam::Color, QStringLiteral("colorOut"), tr("Color Out"), false);
}

OxShaderString* OxClayBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return OxPatternCall::make(*this, "oxLocIllumClay", {"n", "v", "roughness", "colorIn", "strength", "colorOut"}, varCallNames,
                               varArgNames);
}
