/*
 * Builds the parameters of a silhouette effect and emits a single call of the shader function
 * oxtoonoutline. View vector and normal default to the shader variables V and Nn, so the brick
 * works without links to them. The constructor and getShaderCodeCall share the parameter names,
 * which must change together.
 */
#include "oxtoonoutlinebrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxtoonsection.h"
#include "oxundostacklock.h"

OxToonOutlineBrick::OxToonOutlineBrick() : OxDescribedBrick({"Toon Outline", "Toon/"})
{
    OxUndoStackLock lock;
    setClassFragment("toonoutline");
    addMemberPointers(OxToonSection::kId, {});
    const QString noPath = QStringLiteral("");
    addDefaultInParameter(OxBrickParam::Vector, QStringLiteral("V"), tr("V"), QStringLiteral("V"));
    addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("Nn"), tr("Nn"), QStringLiteral("Nn"));
    addColorParameter(noPath, QStringLiteral("inputColor"), tr("Input Color"), QStringLiteral("inputColor"), QColor());
    // Handed to the shading function, which draws the outline black whatever it holds.
    addColorParameter(noPath, QStringLiteral("outlineColor"), tr("Outline Color"), QStringLiteral("outlineColor"), QColor());
    // The slider runs from 0 to 10 and starts at 3.
    addFloatParameter(noPath, QStringLiteral("outlineThreshold"), tr("Outline Threshold"), QStringLiteral("outlineThreshold"),
                      3.0f, 3.0f, 0.0f, 10.0f, true);
    addOutParameter(OxBrickParam::Color, QStringLiteral("output"), tr("Output"), false);
}

OxShaderString* OxToonOutlineBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // The arguments are matched by position, so their order must stay that of the shader function;
    // the output is the assigned variable, not an argument.
    return new OxShaderString(
        QStringLiteral("%1 = oxtoonoutline(%2,%3,%4,%5,%6);")
            .arg(var("output"), var("V"), var("Nn"), var("inputColor"), var("outlineColor"), var("outlineThreshold")));
}
