/*
 * Supplies the space names for the selectors and converts a point brick's parameters to normals.
 */
#include "oxtransformparts.h"

#include "oxbrickparam.h"
#include "oxshaderbrick.h"

#include <QObject>

QStringList OxTransformParts::spaces()
{
    // Selectors refer to a position in this list, so reordering it would change what existing
    // values mean.
    return {QStringLiteral("current"), QStringLiteral("object"), QStringLiteral("shader"), QStringLiteral("world"),
            QStringLiteral("camera"),  QStringLiteral("screen"), QStringLiteral("raster"), QStringLiteral("NDC")};
}

void OxTransformParts::makeNormal(OxShaderBrick& brick, const QString& inputName)
{
    // The brick must already have both parameters, since the lookups are used directly.
    OxBrickParam* input = brick.findParameterByArg(inputName);
    input->setParamType(OxBrickParam::Normal);
    input->setLabel(QObject::tr("Normal"));
    input->setDefaultExpression(QStringLiteral("Nn"));
    brick.findParameterByArg(QStringLiteral("outPoint"))->setParamType(OxBrickParam::Normal);
}
