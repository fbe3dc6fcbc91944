/*
 * Picks the point expression by the input's connections; a null input counts as unconnected.
 */
#include "oxobjectspace.h"

#include "oxbrickparam.h"

namespace OxObjectSpace {

QString point(const OxBrickParam* input, const QString& expression)
{
    if (input && input->getNumConnections() > 0)
        return expression;
    return QStringLiteral("transform(\"object\",%1)").arg(expression);
}

} // namespace OxObjectSpace
