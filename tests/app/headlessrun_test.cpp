/*
 * Starts the staged program as a process of its own and judges it from outside, by exit code,
 * printed output, error text and log file. A test writes its scripts, runs the program to its end
 * and only then reads the results. Scripts and application data share one temporary folder, which
 * is new for each test, so no log or script carries over.
 */
#include "oxtesthelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A data folder and a script file for one run of the staged program.
class HeadlessRun : public ::testing::Test {
protected:
    // The file is closed when `file` goes out of scope, so the whole script is on disk before the
    // program starts.
    QString writeScript(const QString& name, const QByteArray& code)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(code);
        return path;
    }
    // Gives an empty text when there is no log, so a check for a line in it fails instead of
    // stopping the test.
    QString log() const
    {
        QFile file(folder.filePath(QStringLiteral("appdata/log.txt")));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
    oxtest::ProcessResult run(const QStringList& arguments)
    {
        return oxtest::runNuvora(arguments, folder.filePath(QStringLiteral("appdata")));
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(HeadlessRun, scriptsRunInOrderAndPrint)
{
    // The second script reads a variable the first one declared: 20 + 22 prints 42 only if both
    // run in the given order and share their globals.
    const QString first = writeScript(QStringLiteral("first.kya"), "print('hello from', 'Nuvora');\nvar shared = 20;\n");
    const QString second = writeScript(QStringLiteral("second.kya"), "print(shared + 22);\n");
    const oxtest::ProcessResult result = run({QStringLiteral("--headless"), first, second});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_EQ(result.output, QStringLiteral("hello from Nuvora\n42\n"));
}

TEST_F(HeadlessRun, aFailingScriptMakesTheRunFailAndLogsItsLine)
{
    // The throw stands on the script's second line, which is the line number the log has to name.
    const QString bad = writeScript(QStringLiteral("bad.kya"), "print('before');\nthrow new Error('boom');\n");
    const QString after = writeScript(QStringLiteral("after.kya"), "print('after');\n");
    const oxtest::ProcessResult result = run({QStringLiteral("--headless"), bad, after});
    EXPECT_EQ(result.exitCode, 1);
    // The script after the failing one still runs; the failure shows only in the exit code and the
    // log.
    EXPECT_EQ(result.output, QStringLiteral("before\nafter\n"));
    EXPECT_TRUE(log().contains(QStringLiteral("Script error in %1 line 2: Error: boom").arg(bad))) << log().toStdString();
}

TEST_F(HeadlessRun, filesThatCannotBeOpenedAreReportedNotFatal)
{
    // Neither file is ever written, so both runs must fail and name the path in their error text.
    for (const QString& file : {folder.filePath(QStringLiteral("missing.kya")), folder.filePath(QStringLiteral("scene.xyz"))}) {
        const oxtest::ProcessResult result = run({QStringLiteral("--headless"), file});
        EXPECT_EQ(result.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(result.error.contains(file)) << result.error.toStdString();
    }
}

TEST_F(HeadlessRun, helpVersionAndUnknownOptionsAnswerWithoutRunning)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        QString output;
        QString error;
    };
    // Texts are matched as fragments: "Nuvora 3." leaves the rest of the version open. Exit code 2
    // marks a wrong command line, apart from the 1 of a failed run.
    const Case cases[] = {
        {{QStringLiteral("--help")}, 0, QStringLiteral("Usage: Nuvora [--headless] [files]"), QString()},
        {{QStringLiteral("-h")}, 0, QStringLiteral("NUVORA_APPDATA"), QString()},
        {{QStringLiteral("--version")}, 0, QStringLiteral("Nuvora 3."), QString()},
        {{QStringLiteral("--bogus"), QStringLiteral("--headless")}, 2, QString(), QStringLiteral("unknown option --bogus")},
        {{QStringLiteral("--headless"), QStringLiteral("-x")}, 2, QString(), QStringLiteral("Usage: Nuvora")},
    };
    for (const Case& c : cases) {
        const QString what = c.arguments.join(QLatin1Char(' '));
        const oxtest::ProcessResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << qPrintable(what);
        EXPECT_TRUE(result.output.contains(c.output)) << qPrintable(what) << ": " << result.output.toStdString();
        EXPECT_TRUE(result.error.contains(c.error)) << qPrintable(what) << ": " << result.error.toStdString();
    }
    // All rows use the same data folder, so one look after the loop covers every run.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("appdata/log.txt")))) << "nothing was started";
}

TEST_F(HeadlessRun, scriptsKnowTheirOwnFileAndFolder)
{
    const QString script = writeScript(QStringLiteral("where.kya"), "print(scriptFile);\nprint(scriptFolder);\n");
    const oxtest::ProcessResult result = run({QStringLiteral("--headless"), script});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    // The folder is expected as an absolute path with no separator at its end.
    EXPECT_EQ(result.output, QFileInfo(script).absoluteFilePath() + QLatin1Char('\n') +
                                 QFileInfo(folder.path()).absoluteFilePath() + QLatin1Char('\n'));
}
