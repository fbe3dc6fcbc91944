/*
 * Builds the parameters of a banded colour effect and emits a single call of the shader function
 * oxtoon, which does the actual work. The constructor's parameter names are the ones
 * getShaderCodeCall looks up, so they must change together.
 */
#include "oxtoonbrick.h"

#include "oxbrickparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxtoonsection.h"
#include "oxundostacklock.h"

OxToonBrick::OxToonBrick() : OxDescribedBrick({"Toon", "Toon/"})
{
    OxUndoStackLock lock;
    setClassFragment("toon");
    addMemberPointers(OxToonSection::kId, {});
    const QString noPath = QStringLiteral("");
    addColorParameter(noPath, QStringLiteral("inputColor"), tr("Input Color"), QStringLiteral("inputColor"), QColor());
    addFloatParameter(noPath, QStringLiteral("clamps"), tr("Clamps"), QStringLiteral("clamps"), 3.0f, 3.0f);
    addFloatParameter(noPath, QStringLiteral("clampBlend"), tr("Clamp Blend"), QStringLiteral("clampBlend"), 0.2f, 0.2f, 0.0f,
                      1.0f, true);
    addOutParameter(OxBrickParam::Color, QStringLiteral("output"), tr("Output"), false);
}

OxShaderString* OxToonBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    // One arg() call fills all markers in a single pass, so a variable text that holds a percent
    // marker is not filled again.
    return new OxShaderString(
        QStringLiteral("%1 = oxtoon(%2,%3,%4);").arg(var("output"), var("inputColor"), var("clamps"), var("clampBlend")));
}
