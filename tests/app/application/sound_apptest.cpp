// Sound in the window, on a sound server of the test's own: the scene's sound
// plays with the animation onto the server's sink while the lip-sync pane's
// Record takes the server's input (the sink's monitor), shows its level, and
// saves what was heard.
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <sndfile.h>

#include "oxapp.h"
#include "oxapplicationtest.h"
#include "oxaudioclip.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxsoundserver.h"

namespace {

// GoogleTest owns the environment and deletes it, so this pointer must not be deleted. Registering
// it during static initialisation puts its set-up before the first test.
oxtest::SoundServerEnvironment* const g_sound =
    static_cast<oxtest::SoundServerEnvironment*>(::testing::AddGlobalTestEnvironment(new oxtest::SoundServerEnvironment));

struct Heard {
    double seconds = 0.0;
    double energy = 0.0;
};

Heard heardIn(const QString& path)
{
    Heard heard;
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    EXPECT_NE(file, nullptr) << path.toStdString();
    if (!file)
        return heard;
    std::vector<float> samples(size_t(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    heard.seconds = double(info.frames) / info.samplerate;
    // Squares are summed over time and averaged over the channels, so files of different rates and
    // channel counts compare. A steady 0.5 for one second gives 0.25 at any rate, and silence adds
    // nothing.
    for (float s : samples)
        heard.energy += double(s) * s / (info.samplerate * info.channels);
    return heard;
}

class SoundInTheWindow : public oxtest::ApplicationTest {};

TEST_F(SoundInTheWindow, TheScenesSoundIsRecordedByThePane)
{
    g_sound->expectRunning();
    // A fatal failure inside expectRunning() ends only that call, so the test has to stop itself.
    if (HasFatalFailure())
        return;
    QWidget* pane = showPane(QStringLiteral("Lip Sync"));
    ASSERT_NE(pane, nullptr);
    const QString hello = oxApp->getPluginsPath() + QStringLiteral("/OxParlo/Evaluation_Sounds/hello.wav");
    OxAudioClip clip;
    ASSERT_EQ(clip.importFile(hello), OxAudioClip::Ok);
    oxScene->setTimeStep(160);
    oxScene->setTime(0);
    oxScene->setAudio(&clip, 0);

    auto* record = pane->findChild<QPushButton*>(QStringLiteral("ParloSoundFileRecordButton"));
    auto* level = pane->findChild<QProgressBar*>(QStringLiteral("ParloRecordLevel"));
    ASSERT_TRUE(record && level);
    record->click();
    ASSERT_EQ(record->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(level->isVisible());
    // Recording gets a head start, so the beginning of the sound is not missed.
    wait(300);

    // The animation plays as a time pane plays it, a frame at a time.
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [] { oxScene->stepTime(1); });
    frames.start(33);
    oxScene->setPlaying(true);
    int loudest = 0;
    // At least five steps (250 ms) run even if the clip has not begun to play, and at most sixty
    // (3 s) if it never stops.
    for (int step = 0; step < 60 && (clip.isPlaying() || step < 5); ++step) {
        wait(50);
        loudest = qMax(loudest, level->value());
    }
    screenshot(QStringLiteral("recording"));
    EXPECT_FALSE(clip.isPlaying()) << "the sound stops at its end";
    frames.stop();
    oxScene->setPlaying(false);
    EXPECT_GT(loudest, 10) << "the level shows the sound";

    QTemporaryDir folder;
    const QString recorded = folder.filePath(QStringLiteral("heard.wav"));
    // Queued before the click that stops the recording, since that click asks for the file.
    OxQuestions::queueFile(recorded);
    record->click();
    // The clip is a local of this test, so the scene is told to let go of it before it is
    // destroyed.
    oxScene->setAudio(nullptr, 0);
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
    const Heard played = heardIn(hello);
    const Heard heard = heardIn(recorded);
    EXPECT_GT(heard.seconds, played.seconds) << "the whole sound is in the recording";
    // The silence around the sound makes the recording longer but adds no energy, so the ratio may
    // stay within 0.85 and 1.15.
    EXPECT_NEAR(heard.energy / played.energy, 1.0, 0.15) << "as loud as it was played";
}

} // namespace
