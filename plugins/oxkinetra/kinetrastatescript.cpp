/*
 * Builds the text pieces for saved-state scripts.
 */
#include "kinetrastatescript.h"

#include "oxscript.h"

namespace KinetraStateScript {

void addBanner(OxScript& script, const QString& title)
{
    // The slashes around the 69 asterisks make the rule a block comment in the script.
    script.addLine(QStringLiteral("\n/") + QString(69, QLatin1Char('*')) + QStringLiteral("/"), 0);
    script.addLine(QStringLiteral("// %1:\n").arg(title), 0);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace KinetraStateScript
