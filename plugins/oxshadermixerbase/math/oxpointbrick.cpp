/*
 * Declares three float inputs and one point output, then writes the statement that joins them in
 * shader code. The constructor's parameter names are the keys getShaderCodeCall looks up, so both
 * must change together.
 */
#include "oxpointbrick.h"

#include "oxbrickparam.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

OxPointBrick::OxPointBrick() : OxDescribedBrick({"Point", "Math/"})
{
    OxUndoStackLock lock;
    const QString noPath = QStringLiteral("");
    // Each input starts at 0 and may range from -kUnbounded to kUnbounded.
    for (const auto& [name, label] : {std::pair{"xValue", "X Value"}, {"yValue", "Y Value"}, {"zValue", "Z Value"}})
        addFloatParameter(noPath, QLatin1String(name), tr(label), QLatin1String(name), 0.0f, 0.0f, -kUnbounded, kUnbounded, false,
                          noPath);
    addOutParameter(OxBrickParam::Point, QStringLiteral("point"), tr("Point"), false);
}

OxShaderString* OxPointBrick::getShaderCodeCall(const QStringList& varCallNames, const QStringList& varArgNames) const
{
    const auto var = [&](const char* name) { return getVarName(QLatin1String(name), varCallNames, varArgNames); };
    return new OxShaderString(
        QStringLiteral("%1 = point(%2,%3,%4);").arg(var("point"), var("xValue"), var("yValue"), var("zValue")));
}
