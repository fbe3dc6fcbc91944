/*
 * Assembles a braced shader block that declares a variable, fills it through rayinfo and then runs
 * the caller's statement.
 */
#include "oxrayinfoblock.h"

#include "oxscript.h"
#include "oxshaderstring.h"

namespace OxRayInfoBlock {

OxShaderString* make(const QString& declaration, const QString& query, const QString& variable, const QString& statement)
{
    OxScript script;
    script.addLine(QStringLiteral("{"), 0);
    script.addLine(declaration, 0);
    // The name in variable must be the one that declaration introduces and statement reads.
    script.addLine(QStringLiteral("rayinfo( \"%1\", %2 );").arg(query, variable), 0);
    script.addLine(statement, 0);
    script.addLine(QStringLiteral("}"), 0);
    return new OxShaderString(script.getCode());
}

} // namespace OxRayInfoBlock
