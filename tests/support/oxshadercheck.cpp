/*
 * Writes a shader source to a temporary file, runs the staged compiler on it and reports the exit
 * code and output as a result.
 */
#include "oxshadercheck.h"

#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace oxtest {

ShaderCompileResult compileShaderSource(const QString& source, const QString& name)
{
    // Both are static: the folder keeps earlier description files until the process ends, and the
    // counter keeps names apart, as in "checked_1" and "checked_2".
    static QTemporaryDir folder;
    static int count = 0;
    const QString base = folder.filePath(QStringLiteral("%1_%2").arg(name).arg(++count));
    ShaderCompileResult result;
    QFile file(base + QStringLiteral(".sl"));
    if (!file.open(QIODevice::WriteOnly)) {
        result.messages = QStringLiteral("cannot write %1").arg(file.fileName());
        return result;
    }
    file.write(source.toUtf8());
    // Closing flushes the text to disk before the compiler reads it.
    file.close();
    const QString compiler = QDir(stageFolder()).filePath(QStringLiteral("utilities/shaderdl"));
    const ProcessResult run =
        runProgram(compiler, {QStringLiteral("-o"), base + QStringLiteral(".sdl"), base + QStringLiteral(".sl")});
    result.ok = run.exitCode == 0;
    result.messages = run.output + run.error;
    if (result.ok)
        result.descriptionPath = base + QStringLiteral(".sdl");
    return result;
}

} // namespace oxtest
