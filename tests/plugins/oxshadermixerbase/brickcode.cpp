/*
 * Turns bricks into text that tests can compare, and links and compiles small networks of them.
 * The calls for plain and scoped code differ only in the lambda they pass to one shared helper,
 * which builds the name lists and reads the result. Compiling goes through OxBrickSet first and
 * reaches the shader compiler only with source in hand. Nothing is kept between calls.
 */
#include "brickcode.h"

#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"

#include <functional>
#include <memory>

namespace oxtest {

namespace {

// Every parameter's expression is its argument name with "v_" in front.
QString codeWithNamedExpressions(const OxShaderBrick& brick,
                                 const std::function<OxShaderString*(const QStringList&, const QStringList&)>& produce)
{
    QStringList callNames;
    QStringList argNames;
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        argNames << brick.getParameter(i)->getArgName();
        callNames << QStringLiteral("v_") + argNames.last();
    }
    // The string made by `produce` is owned and freed here, and a null one becomes an empty text.
    std::unique_ptr<OxShaderString> code(produce(callNames, argNames));
    return code ? code->getString() : QString();
}

} // namespace

QString emittedCall(const OxShaderBrick& brick)
{
    return codeWithNamedExpressions(brick, [&](const QStringList& callNames, const QStringList& argNames) {
        return brick.getShaderCodeCall(callNames, argNames);
    });
}

QString emittedScope(const OxShaderBrick& brick, int scope)
{
    return codeWithNamedExpressions(brick, [&](const QStringList& callNames, const QStringList& argNames) {
        return brick.getScopedShaderCodeCall(callNames, argNames, scope);
    });
}

QStringList paramNamesAndLabels(const OxShaderBrick& brick)
{
    QStringList params;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        params << brick.getParameter(i)->getArgName() + QLatin1Char(':') + brick.getParameter(i)->getLabel();
    return params;
}

bool link(OxShaderBrick& from, const char* output, OxShaderBrick& to, const char* input)
{
    // The connection is made from the receiving side, so the input index comes first and the
    // output index last.
    return to.addConnection(to.findParameterIndexByArg(QLatin1String(input)), &from,
                            from.findParameterIndexByArg(QLatin1String(output)));
}

QString compileFailure(OxShaderBrick& root, const QString& shaderName)
{
    OxBrickSet set(&root);
    const QString source = set.compile(shaderName);
    // Without source there is nothing to give the compiler, so the set's own error is returned
    // behind a prefix that tells the two kinds of failure apart.
    if (source.isEmpty())
        return QStringLiteral("the network does not compile: ") + set.getError();
    const ShaderCompileResult compiled = compileShaderSource(source, shaderName);
    return compiled.ok ? QString() : compiled.messages + QLatin1Char('\n') + source;
}

} // namespace oxtest
