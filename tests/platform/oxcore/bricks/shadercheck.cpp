/*
 * Compiles shader source and reads the resulting description back from disk, so tests can check
 * both. An unreadable description counts as a failure too, with its error added to the compiler's
 * messages.
 */
#include "shadercheck.h"

#include "oxshadercheck.h"
#include "sdlfile.h"

namespace oxtest {

ShaderCheck compileShader(const QString& source)
{
    const ShaderCompileResult compiled = compileShaderSource(source, QStringLiteral("brickshader"));
    ShaderCheck check;
    check.ok = compiled.ok;
    check.messages = compiled.messages;
    if (!compiled.ok)
        return check;
    ShaderDescription description;
    std::string error;
    if (!SdlFile::read(compiled.descriptionPath.toStdString(), description, error)) {
        check.ok = false;
        check.messages += QString::fromStdString(error);
        return check;
    }
    // Parameters without strings are skipped, and an array gives its first string only.
    for (const ShaderParameter& parameter : description.parameters)
        if (!parameter.strings.empty())
            check.stringDefaults.insert(QString::fromStdString(parameter.name), QString::fromStdString(parameter.strings[0]));
    return check;
}

} // namespace oxtest
