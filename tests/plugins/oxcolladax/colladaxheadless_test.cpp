/*
 * Runs the program as a separate process on a generated script and checks what it leaves behind:
 * exit code, printed text, log and exported document. The script does the export and throws on a
 * wrong value, which the exit code then shows. A second run supplies the version text to compare
 * with the document.
 */
#include "oxcolladatools.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ColladaxHeadless, AScriptExportsTheEmptySceneWithTheExporterItMadeByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The space in the name checks that the path survives the script, the export and the log
    // unbroken.
    const QString target = dir.filePath(QStringLiteral("empty scene.dae"));
    QFile script(dir.filePath(QStringLiteral("export.kya")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("var exporter = new OxOXACOLLADAExporter();\n"
                                "if (exporter.GenericCollada !== 1) throw new Error(\"profile \" + exporter.GenericCollada);\n"
                                "var code = oxApp.getExportMgr().exportWith(exporter, \"%1\");\n"
                                "if (code !== 0) throw new Error(\"export code \" + code);\n"
                                "print(exporter.getDescription(), exporter.GenericCollada);\n")
                     .arg(target)
                     .toUtf8());
    // Closing flushes the buffered text, so the other process reads the whole script.
    script.close();
    const QString appData = dir.filePath(QStringLiteral("appdata"));
    const oxtest::ProcessResult run = oxtest::runNuvora({QStringLiteral("--headless"), script.fileName()}, appData);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    // print() puts one space between its arguments: "OXA COLLADA" and 1 give this line.
    EXPECT_EQ(run.output, QStringLiteral("OXA COLLADA 1\n"));

    QFile logFile(appData + QStringLiteral("/log.txt"));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    // The log is read before the second run, which uses the same data folder.
    const QString log = QString::fromUtf8(logFile.readAll());
    // The pattern also demands an export of less than one second.
    const QRegularExpression timing(QStringLiteral("Collada file .* exported in 0 secs \\d+ msecs"));
    int lines = 0;
    for (QRegularExpressionMatchIterator it = timing.globalMatch(log); it.hasNext(); it.next())
        ++lines;
    EXPECT_EQ(lines, 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Collada file %1 exported in").arg(target))) << log.toStdString();
    EXPECT_TRUE(OxColladaTools::validateSchema(target).ok());
    // The document names the program as its --version does.
    const oxtest::ProcessResult version = oxtest::runNuvora({QStringLiteral("--version")}, appData);
    const OxColladaTools::Result tool =
        OxColladaTools::xpath(target, QStringLiteral("string(//*[local-name()='authoring_tool'])"));
    // Both sides are trimmed, as process output ends in a line break.
    EXPECT_EQ(tool.output.trimmed(), version.output.trimmed());
}

} // namespace
