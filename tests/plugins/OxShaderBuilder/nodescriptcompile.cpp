/*
 * Hands a list of script files to a single node process that parses each one, and fails the
 * calling test when any of them does not compile.
 */
#include "nodescriptcompile.h"

#include "oxtesthelpers.h"

#include <gtest/gtest.h>

namespace oxtest {

void expectNodeCompilesScripts(const QStringList& paths)
{
    // With -e no script path stands in argv, so the files start at index 1. Reading as latin1
    // accepts any byte, and setting exitCode instead of exiting lets the loop go on to the
    // remaining files.
    const QString compileEach = QStringLiteral("const fs = require('fs'), vm = require('vm');\n"
                                               "for (const path of process.argv.slice(1)) {\n"
                                               "  try { new vm.Script(fs.readFileSync(path, 'latin1'), { filename: path }); }\n"
                                               "  catch (e) { console.log(path + ': ' + e.message); process.exitCode = 1; }\n"
                                               "}\n");
    const ProcessResult node = runProgram(QStringLiteral("node"), QStringList{QStringLiteral("-e"), compileEach} + paths);
    EXPECT_EQ(node.exitCode, 0) << node.output.toStdString() << node.error.toStdString();
}

} // namespace oxtest
