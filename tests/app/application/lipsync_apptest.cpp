// The lip-sync pane as a user meets it: shown from the Window menu's pane,
// a sound loaded through its Load button, listened to, and a recording saved.
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "oxapp.h"
#include "oxapplicationtest.h"
#include "oxquestions.h"

namespace {

double soxSeconds(const QString& path)
{
    QProcess soxi;
    soxi.start(QStringLiteral("soxi"), {QStringLiteral("-D"), path});
    EXPECT_TRUE(soxi.waitForFinished(30000));
    return soxi.readAllStandardOutput().trimmed().toDouble();
}

class LipSyncAppTest : public oxtest::ApplicationTest {};

TEST_F(LipSyncAppTest, LoadsListensAndRecordsASound)
{
    QWidget* pane = showPane(QStringLiteral("Lip Sync"));
    ASSERT_NE(pane, nullptr);
    const auto button = [pane](const char* name) { return pane->findChild<QPushButton*>(QLatin1String(name)); };
    const QString sounds = oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/");

    OxQuestions::queueFile(sounds + QStringLiteral("hello.wav"));
    button("ParloLoadSoundButton")->click();
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    EXPECT_EQ(pane->findChild<QGroupBox*>(QStringLiteral("ParloSoundFileButtonGroup"))->title(),
              QStringLiteral("Sound File: hello.wav"));
    pane->findChild<QToolButton*>(QStringLiteral("ParloAdvancedModeSwitcher"))->click();
    EXPECT_EQ(pane->findChild<QLineEdit*>(QStringLiteral("ParloPaneSoundFileEdit"))->text(),
              sounds + QStringLiteral("hello.wav"));
    EXPECT_EQ(pane->findChild<QTextEdit*>(QStringLiteral("ParloPaneTextEdit"))->toPlainText().trimmed(),
              QStringLiteral("Hello, this is a lip sync test."));
    screenshot(QStringLiteral("loaded"));

    button("ParloSoundFilePlayButton")->click();
    EXPECT_EQ(button("ParloSoundFileRecordButton")->text(), QStringLiteral("Record"));

    QTemporaryDir dir;
    const QString recorded = dir.filePath(QStringLiteral("mine.wav"));
    qputenv("NUVORA_RECORD_SOURCE", QFile::encodeName(sounds + QStringLiteral("hello.wav")));
    QPushButton* record = button("ParloSoundFileRecordButton");
    record->click();
    EXPECT_EQ(record->text(), QStringLiteral("Stop"));
    QElapsedTimer recording;
    recording.start();
    wait(800);
    OxQuestions::queueFile(recorded);
    record->click();
    const double seconds = recording.elapsed() / 1000.0;
    qunsetenv("NUVORA_RECORD_SOURCE");
    EXPECT_EQ(record->text(), QStringLiteral("Record"));
    EXPECT_NEAR(soxSeconds(recorded), seconds, 0.25);
    EXPECT_GT(soxSeconds(recorded), 0.7);
    EXPECT_EQ(pane->findChild<QLineEdit*>(QStringLiteral("ParloPaneSoundFileEdit"))->text(), recorded);
    screenshot(QStringLiteral("recorded"));
}

} // namespace
