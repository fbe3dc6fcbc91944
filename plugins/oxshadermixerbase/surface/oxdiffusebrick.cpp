/*
 * Writes one line of shader code: the diffuse light for a normal, multiplied by a colour. The line
 * is built by diffuseCall, which takes the code as a template so that a derived brick with the
 * same ports can supply another formula.
 */
#include "oxdiffusebrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxDiffuseBrick::OxDiffuseBrick() : OxDescribedBrick({"Diffuse", "Lighting/"})
{
    OxUndoStackLock lock;
    addColorParameter(QStringLiteral(""), QStringLiteral("color"), tr("Color"), QStringLiteral("color"),
                      QColor(255, 255, 255, 255));
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("vecNf"), tr("Nf"), QStringLiteral("Nf"));
    addOutParameter(OxBrickParam::Color, QStringLiteral("diffColor"), tr("Diffuse Color"), false);
}

OxShaderString* OxDiffuseBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    return diffuseCall("%1=diffuse(%2)*%3;", varCallNames, varArgNames);
}

OxShaderString* OxDiffuseBrick::diffuseCall(const char* codeTemplate, const QStringList& varCallNames,
                                            const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The template must hold %1 for the output, %2 for the normal and %3 for the colour. All three
    // are replaced in one pass, so a marker inside an expression isn't expanded again.
    return new OxShaderString(QLatin1String(codeTemplate).arg(var("diffColor"), var("vecNf"), var("color")));
}
