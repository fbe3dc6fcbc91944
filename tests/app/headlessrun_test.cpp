#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A data folder and a script file for one run of the staged program.
class HeadlessRun : public ::testing::Test {
protected:
    QString writeScript(const QString& name, const QByteArray& code)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(code);
        return path;
    }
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
    const QString first = writeScript(QStringLiteral("first.kya"), "print('hello from', 'Nuvora');\nvar shared = 20;\n");
    const QString second = writeScript(QStringLiteral("second.kya"), "print(shared + 22);\n");
    const oxtest::ProcessResult result = run({QStringLiteral("--headless"), first, second});
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_EQ(result.output, QStringLiteral("hello from Nuvora\n42\n"));
}

TEST_F(HeadlessRun, aFailingScriptMakesTheRunFailAndLogsItsLine)
{
    const QString bad = writeScript(QStringLiteral("bad.kya"), "print('before');\nthrow new Error('boom');\n");
    const QString after = writeScript(QStringLiteral("after.kya"), "print('after');\n");
    const oxtest::ProcessResult result = run({QStringLiteral("--headless"), bad, after});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, QStringLiteral("before\nafter\n"));
    EXPECT_TRUE(log().contains(QStringLiteral("Script error in %1 line 2: Error: boom").arg(bad))) << log().toStdString();
}

TEST_F(HeadlessRun, filesThatCannotBeOpenedAreReportedNotFatal)
{
    for (const QString& file : {folder.filePath(QStringLiteral("missing.kya")), folder.filePath(QStringLiteral("scene.xyz"))}) {
        const oxtest::ProcessResult result = run({QStringLiteral("--headless"), file});
        EXPECT_EQ(result.exitCode, 1) << file.toStdString();
        EXPECT_TRUE(result.error.contains(file)) << result.error.toStdString();
    }
}
