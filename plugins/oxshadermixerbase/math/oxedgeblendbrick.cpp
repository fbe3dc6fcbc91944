/*
 * Mixes two colours by the angle between the surface normal and the view, using inputs that
 * default to the shader's In and Nf variables. Surfaces facing the viewer take the inner colour,
 * and those turning away move towards the outer one, faster as the attenuation grows.
 */
#include "oxedgeblendbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxEdgeBlendBrick::OxEdgeBlendBrick() : OxDescribedBrick({"Edge Blend", "Math"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    addColorParameter(noPath, QStringLiteral("outerColor"), tr("Outer Color"), QStringLiteral("outerColor"), QColor(0, 0, 0, 255),
                      noPath);
    addColorParameter(noPath, QStringLiteral("innerColor"), tr("Inner Color"), QStringLiteral("innerColor"),
                      QColor(255, 255, 255, 255), noPath);
    addFloatParameter(noPath, QStringLiteral("atten"), tr("Attenuation"), QStringLiteral("atten"), 2.0f, 2.0f, -kUnbounded,
                      kUnbounded, false, noPath);
    addOutParameter(OxBrickParam::Color, QStringLiteral("edge"), tr("Edge Blend"), false);
    // The incident direction and forward normal of the shader the network builds.
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("In"), tr("In"), QStringLiteral("In"));
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("Nf"), tr("Nf"), QStringLiteral("Nf"));
}

OxShaderString* OxEdgeBlendBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // With unit vectors, a surface seen head-on has a dot product of 1, so the weight is 1 and the
    // inner colour shows alone. Edge-on the product is 0 and the base 0.5, which the default
    // attenuation of 2 turns into a weight of 0.25.
    return new OxShaderString(QStringLiteral("%1 = color mix(%2,%3,pow((1.0 - ((1.0 - %4.(-%5)) * 0.5)),%6));")
                                  .arg(var("edge"), var("outerColor"), var("innerColor"), var("Nf"), var("In"), var("atten")));
}
