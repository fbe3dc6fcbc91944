/*
 * Turns parameter names into one function call. A function f with the names a and b gives
 * "f(a,b);" with their expressions in place, and an empty list gives "f();".
 */
#include "oxpatterncall.h"

#include "oxshaderbrick.h"
#include "oxshaderstring.h"

namespace OxPatternCall {

OxShaderString* make(const OxShaderBrick& brick, const char* function, std::initializer_list<const char*> args,
                     const QStringList& varCallNames, const QStringList& varArgNames)
{
    QStringList expressions;
    for (const char* arg : args)
        expressions << brick.getVarName(QLatin1String(arg), varCallNames, varArgNames);
    return new OxShaderString(QLatin1String(function) + QLatin1Char('(') + expressions.join(QLatin1Char(',')) +
                              QStringLiteral(");"));
}

} // namespace OxPatternCall
