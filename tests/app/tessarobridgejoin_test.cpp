// The staged program started by the modeller with "-tessarobridge": it joins
// the modeller's message map at start-up and answers on it.
#include "oxfakemodeller.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TessaroBridgeJoin, theProgramStartedByTheModellerJoinsItsMapAndAnswers)
{
    QTemporaryDir folder;
    oxtest::FakeModeller modeller;
    ASSERT_EQ(modeller.ask(QStringLiteral("create 16")), QStringLiteral("created"));
    ASSERT_EQ(modeller.ask(QStringLiteral("post 0 0")), QStringLiteral("posted")) << "the modeller is ready";
    // Polls by hand: a headless run has no main loop to drive the timer.
    const QString script = folder.filePath(QStringLiteral("poll.kya"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("var bridge = MainWindow.getActionMgr().findAction('OxTessaroBridge');\n"
               "for (var poll = 0; poll < 11; ++poll)\n"
               "    bridge.checkSharedMap();\n"
               "print('polled');\n");
    file.close();

    const oxtest::ProcessResult result = oxtest::runNuvora(
        {QStringLiteral("-tessarobridge"), QStringLiteral("--headless"), script}, folder.filePath(QStringLiteral("appdata")));
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_TRUE(result.output.contains(QStringLiteral("polled"))) << result.output.toStdString();
    EXPECT_EQ(modeller.ask(QStringLiteral("take")), QStringLiteral("message 0 0")) << "the keep-alive after ten idle polls";
    EXPECT_EQ(modeller.ask(QStringLiteral("bytes 16")).mid(16, 2), QStringLiteral("01")) << "the modeller's message was taken";
}

} // namespace
