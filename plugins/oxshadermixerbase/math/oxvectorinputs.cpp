/*
 * Adds ready-made inputs to the brick passed in, after the parameters it already has.
 */
#include "oxvectorinputs.h"

#include "oxbrickparam.h"
#include "oxshaderbrick.h"

#include <QObject>

void OxVectorInputs::addIncidentAndNormal(OxShaderBrick& brick)
{
    brick.addDefaultInParameter(OxBrickParam::Point, QStringLiteral("vecI"), QObject::tr("I"), QStringLiteral("I"));
    brick.addDefaultInParameter(OxBrickParam::Normal, QStringLiteral("vecNf"), QObject::tr("Nf"), QStringLiteral("Nf"));
}

void OxVectorInputs::addEta(OxShaderBrick& brick)
{
    const QString noPath = QStringLiteral("");
    // The first 1.0f is the value and the second the default; the unbounded limits go with the
    // false that turns clamping off.
    brick.addFloatParameter(noPath, QStringLiteral("eta"), QObject::tr("Index of Refraction Ratio"), QStringLiteral("eta"), 1.0f,
                            1.0f, -OxShaderBrick::kUnbounded, OxShaderBrick::kUnbounded, false, noPath);
}
