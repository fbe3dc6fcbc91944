/*
 * Writes scripts to disk and runs them in the staged program as a separate headless process, so
 * that a test can judge them by exit code and output. runScriptIn() joins writeScript() and
 * runHeadlessScript(), and expectScriptsConstruct() feeds it a generated script.
 */
#include "headlessscript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace oxtest {

bool writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    // The file is closed, and its buffer written out, as `file` goes out of scope, so the script
    // is complete before the program starts.
    return true;
}

ProcessResult runHeadlessScript(const QString& script, const QString& appDataPath)
{
    return runNuvora({QStringLiteral("--headless"), script}, appDataPath);
}

ProcessResult runScriptIn(const QString& folder, const QString& name, const QByteArray& text)
{
    const QDir dir(folder);
    const QString script = dir.filePath(name);
    if (!writeScript(script, text)) {
        // The program is not started at all; the failure travels back in the same type as a run,
        // so callers check one result only.
        ProcessResult unwritten;
        unwritten.error = QStringLiteral("cannot write the script %1").arg(script);
        return unwritten;
    }
    return runHeadlessScript(script, dir.filePath(QStringLiteral("appdata")));
}

void expectScriptsConstruct(const QStringList& classNames)
{
    QTemporaryDir folder;
    // The names are joined with "', '" inside ['%1'], so A and B become ['A', 'B']. Each object's
    // string form must begin with its class name up to the first parenthesis; a wrong one throws,
    // and the message reaches the test through the failed run's output.
    const ProcessResult run = runScriptIn(folder.path(), QStringLiteral("construct.kya"),
                                          QStringLiteral("var names = ['%1'];\n"
                                                         "for (var i = 0; i < names.length; ++i) {\n"
                                                         "    var made = new this[names[i]]();\n"
                                                         "    if (typeof made != 'object' || made === null)\n"
                                                         "        throw new Error('no ' + names[i]);\n"
                                                         "    if (String(made).split('(')[0] != names[i])\n"
                                                         "        throw new Error(names[i] + ' made ' + made);\n"
                                                         "}\n")
                                              .arg(classNames.join(QStringLiteral("', '")))
                                              .toUtf8());
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();
}

} // namespace oxtest
