#include "brickcode.h"

#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"

#include <memory>

namespace oxtest {

QString emittedCall(const OxShaderBrick& brick)
{
    QStringList callNames;
    QStringList argNames;
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        argNames << brick.getParameter(i)->getArgName();
        callNames << QStringLiteral("v_") + argNames.last();
    }
    std::unique_ptr<OxShaderString> code(brick.getShaderCodeCall(callNames, argNames));
    return code ? code->getString() : QString();
}

bool link(OxShaderBrick& from, const char* output, OxShaderBrick& to, const char* input)
{
    return to.addConnection(to.findParameterIndexByArg(QLatin1String(input)), &from,
                            from.findParameterIndexByArg(QLatin1String(output)));
}

QString compileFailure(OxShaderBrick& root, const QString& shaderName)
{
    OxBrickSet set(&root);
    const QString source = set.compile(shaderName);
    if (source.isEmpty())
        return QStringLiteral("the network does not compile: ") + set.getError();
    const ShaderCompileResult compiled = compileShaderSource(source, shaderName);
    return compiled.ok ? QString() : compiled.messages + QLatin1Char('\n') + source;
}

} // namespace oxtest
