#include "oxglossybrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"
#include "patterns/oxpatterncall.h"

OxGlossyBrick::OxGlossyBrick() : OxDescribedBrick({"Glossy", "Lighting/"})
{
    OxUndoStackLock lock;
    setClassFragment("oxglossybrick");
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("Nf"), tr("Nf"), QStringLiteral("Nf"));
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("V"), tr("V"), QStringLiteral("V"));
    addFloatParameter(noPath, QStringLiteral("roughness"), tr("Roughness"), QStringLiteral("roughness"), 0.01f, 0.01f, 0.0f, 2.0f,
                      true);
    addFloatParameter(noPath, QStringLiteral("sharpness"), tr("Sharpness"), QStringLiteral("sharpness"), 0.4f, 0.4f, 0.0f, 2.0f,
                      true);
    addColorParameter(noPath, QStringLiteral("colorIn"), tr("Color"), QStringLiteral("colorIn"), QColor(255, 255, 255, 255));
    addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f, 0.0f, 100.0f);
    addOutParameter(OxBrickParam::Color, QStringLiteral("colorOut"), tr("Glossy"), false);
}

OxShaderString* OxGlossyBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return OxPatternCall::make(*this, "OxGlossy_LocIllumGlossy",
                               {"Nf", "V", "roughness", "sharpness", "colorIn", "strength", "colorOut"}, varCallNames,
                               varArgNames);
}
