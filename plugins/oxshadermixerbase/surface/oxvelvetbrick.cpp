/*
 * Declares the parameters of a velvet lighting brick and writes the line of shader code that
 * computes it. The constructor registers one colour output and seven inputs under fixed names, and
 * getShaderCodeCall looks the same names up again, so a name changed in one place must change in
 * the other.
 */
#include "oxvelvetbrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxVelvetBrick::OxVelvetBrick() : OxDescribedBrick({"Velvet", "Lighting/"})
{
    // Lives to the end of the constructor, so it covers every parameter added below.
    OxUndoStackLock lock;
    setClassFragment("velvet");
    const QString noPath = QStringLiteral("");
    // The output comes first in the brick's connectors.
    addOutParameter(OxBrickParam::Color, QStringLiteral("velvet"), tr("Velvet"), false);
    addColorParameter(noPath, QStringLiteral("color"), tr("Color"), QStringLiteral("color"), QColor(255, 255, 255, 255));
    addFloatParameter(noPath, QStringLiteral("strength"), tr("Strength"), QStringLiteral("strength"), 1.0f, 1.0f);
    addFloatParameter(noPath, QStringLiteral("falloff"), tr("Fall Off"), QStringLiteral("falloff"), 20.0f, 20.0f, 1.0f, 100.0f,
                      true);
    addFloatParameter(noPath, QStringLiteral("backscatter"), tr("Back Scatter"), QStringLiteral("backscatter"), 0.1f, 0.1f, 0.0f,
                      1.0f, true);
    addFloatParameter(noPath, QStringLiteral("roughness"), tr("Roughness"), QStringLiteral("roughness"), 0.1f, 0.1f, 0.0f, 1.0f,
                      true);
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("nf"), tr("Nf"), QStringLiteral("Nf"));
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("v"), tr("V"), QStringLiteral("V"));
}

OxShaderString* OxVelvetBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The arguments follow the shader function's order, not the order of declaration: roughness
    // goes before backscatter. One arg() call fills all eight places in a single pass, so a
    // percent sign inside a variable name is not substituted again.
    return new OxShaderString(QStringLiteral("%1 = %2 * %3 * ox_velvet_diff_velvet(%4,%5,%6,%7,%8);")
                                  .arg(var("velvet"), var("color"), var("strength"), var("nf"), var("v"), var("falloff"),
                                       var("roughness"), var("backscatter")));
}
