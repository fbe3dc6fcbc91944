// What the scene and the lip-sync pane play, recorded back from the sound
// server's sink: the same samples, at the rate asked, from where the scene's
// time stands.
#include "soundtest.h"

#include "oxapp.h"
#include "oxaudioclip.h"
#include "oxscene.h"
#include "oxtesthelpers.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kRate = oxtest::SoundServer::SinkRate;

// Half a second of a voice-like signal: partials under 3 kHz whose loudness
// wanders, so that no two stretches of it look alike.
std::vector<float> voiceLike(double seconds)
{
    std::vector<float> samples(size_t(seconds * kRate));
    const double partials[] = {190.0, 430.0, 870.0, 1330.0, 2410.0};
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kRate;
        double value = 0.0;
        for (int p = 0; p < 5; ++p)
            value += std::sin(2 * M_PI * partials[p] * t + p) * (0.5 + 0.5 * std::sin(2 * M_PI * (1.3 + p) * t + 2 * p));
        samples[i] = float(0.08 * value);
    }
    return samples;
}

// Samples louder than the floor: how long the sound was heard.
size_t audible(const std::vector<float>& samples)
{
    size_t count = 0;
    for (float s : samples)
        count += std::abs(s) > 0.01f;
    return count;
}

class SoundOutput : public SoundTest {
protected:
    QString writeSound(const std::vector<float>& samples)
    {
        const QString path = m_folder.filePath(QStringLiteral("voice.wav"));
        writeMonoWave(path, samples, kRate);
        return path;
    }
    static void pump(int milliseconds)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(SoundOutput, AClipPlaysItsSamplesOnceAtTheRateAsked)
{
    const std::vector<float> played = voiceLike(0.5);
    OxAudioClip clip;
    ASSERT_EQ(clip.importFile(writeSound(played)), OxAudioClip::Ok);
    const struct {
        double rate;
    } cases[] = {{1.0}, {0.5}, {2.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        MonitorCapture capture(kRate);
        ASSERT_TRUE(oxtest::waitUntil([&] { return capture.samples().size() > kRate / 5; }, 5000)) << "the monitor delivers";
        const double startedAt = capture.samples().size() / double(kRate);
        clip.setCurrentPosition(0);
        clip.setRate(c.rate);
        clip.play();
        EXPECT_TRUE(clip.isPlaying());
        EXPECT_TRUE(oxtest::waitUntil([&] { return !clip.isPlaying(); }, 10000)) << "playing ends at the sound's end";
        EXPECT_EQ(clip.getCurrentPosition(), clip.getLength());
        pump(300);
        const std::vector<float> heard = capture.samples();
        EXPECT_NEAR(double(audible(heard)), audible(played) / c.rate, 0.05 * audible(played) / c.rate)
            << "the sound lasts its length over the rate, once";
        if (c.rate != 1.0)
            continue;
        // Block by block, each after the one before: a machine too busy to
        // feed the output in time delays what follows, but loses nothing.
        const size_t block = kRate / 10;
        size_t from = 0;
        int matching = 0;
        for (size_t first = 0; first + block <= played.size(); first += block) {
            const std::vector<float> part(played.begin() + long(first), played.begin() + long(first + block));
            const size_t to = std::min(heard.size(), from + first + block + kRate / 4);
            const Match match = bestMatch(std::vector<float>(heard.begin() + long(from), heard.begin() + long(to)), part);
            if (first == 0)
                EXPECT_NEAR(match.lag / double(kRate), startedAt, 0.15) << "they start when the clip starts";
            matching += match.correlation > 0.99;
            if (match.lag >= 0)
                from += size_t(match.lag) + block;
        }
        EXPECT_GE(matching, int(played.size() / block) - 1) << "the output carries the file's samples";
        EXPECT_NEAR(energy(heard.data(), heard.size()) / energy(played.data(), played.size()), 1.0, 0.03);
    }
}

TEST_F(SoundOutput, TheScenesSoundFollowsTheScenesTime)
{
    OxAudioClip clip;
    ASSERT_EQ(clip.importFile(writeSound(voiceLike(3.0))), OxAudioClip::Ok);
    const int frame = 160; // 30 frames a second
    oxScene->setTimeStep(frame);
    oxScene->setTime(0);
    oxScene->setAudio(&clip, 10); // the sound starts at frame 10
    // A time pane's playback: a frame every `ms` of wall time.
    QTimer pane;
    QObject::connect(&pane, &QTimer::timeout, [] { oxScene->stepTime(1); });
    const auto play = [&](int ms) {
        pane.start(ms);
        oxScene->setPlaying(true);
    };
    const auto stop = [&] {
        pane.stop();
        oxScene->setPlaying(false);
    };
    const auto offBy = [&] { return std::abs(clip.getCurrentPosition() - (oxScene->getTime() - 10 * frame)); };

    oxScene->setTime(25 * frame);
    EXPECT_FALSE(clip.isPlaying()) << "a still scene plays nothing";
    EXPECT_EQ(clip.getCurrentPosition(), 15 * frame) << "the time slider moves the sound";

    oxScene->setTime(0);
    play(33);
    pump(150);
    EXPECT_FALSE(clip.isPlaying()) << "nothing before the sound's first frame";
    EXPECT_TRUE(oxtest::waitUntil([&] { return clip.isPlaying(); }, 3000)) << "the sound starts at its frame";
    pump(600);
    EXPECT_LE(offBy(), frame) << "in time with the animation";

    stop();
    const int pausedAt = clip.getCurrentPosition();
    EXPECT_FALSE(clip.isPlaying());
    pump(200);
    EXPECT_EQ(clip.getCurrentPosition(), pausedAt) << "the sound pauses with the animation";

    play(33);
    pump(300);
    oxScene->setTime(50 * frame); // the slider moved while playing
    pump(600);
    EXPECT_TRUE(clip.isPlaying());
    EXPECT_LE(offBy(), frame) << "a jump while playing moves the sound";

    stop();
    play(66); // the animation at half speed
    pump(1500);
    EXPECT_NEAR(clip.getRate(), 0.5, 0.1) << "the sound follows the animation's pace";
    EXPECT_LE(offBy(), frame);
    stop();

    oxScene->setTime((10 + 88) * frame); // two frames before the sound's end
    play(33);
    EXPECT_TRUE(oxtest::waitUntil([&] { return !clip.isPlaying() && oxScene->getTime() > 101 * frame; }, 3000))
        << "the sound stops at its end";
    stop();
    oxScene->setAudio(nullptr, 0);
}

} // namespace
