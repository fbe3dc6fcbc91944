// The key tracks of an analysis: their number, their keys on the frames inside the sound, the
// speech weights and slopes, and which results the seed changes.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

#include "spokensample.h"
#include "talkbackrun.h"

namespace {

const char* paragraph = "We walked along the river in the morning. The water was calm and the birds were singing. "
                        "Later we sat on a bench and talked about the summer.";

// One recording serves the whole suite, since speaking the paragraph means running external
// programs. Tests only read the shared sample and each starts its own engine.
class TalkBackTracks : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder comes first because the recording is written into it.
        folder = new QTemporaryDir;
        sample = new SpokenSample(SpokenSample::speak(folder->path(), "paragraph", paragraph));
    }
    static void TearDownTestSuite()
    {
        delete sample;
        // Deleting the QTemporaryDir also removes the WAV file, so this waits until the suite's
        // tests have finished.
        delete folder;
    }
    static QTemporaryDir* folder;
    static SpokenSample* sample;
};

QTemporaryDir* TalkBackTracks::folder = nullptr;
SpokenSample* TalkBackTracks::sample = nullptr;

// Compares the tracks exactly, without a tolerance: results count as the same only if the numbers
// are identical. Sizes are checked first, which keeps the indexing into b in range.
bool sameKeys(const std::vector<std::vector<TalkBackResult::Key>>& a, const std::vector<std::vector<TalkBackResult::Key>>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t t = 0; t < a.size(); ++t) {
        if (a[t].size() != b[t].size())
            return false;
        for (size_t k = 0; k < a[t].size(); ++k)
            if (a[t][k].time != b[t][k].time || a[t][k].value != b[t][k].value || a[t][k].slopeIn != b[t][k].slopeIn)
                return false;
    }
    return true;
}

TEST_F(TalkBackTracks, keysLieOnFramesInsideTheSound)
{
    // A failed measurement gives 0 and stops the test here, before the duration serves as the
    // upper limit for key times.
    ASSERT_GT(sample->duration, 7.0);
    for (int targets : {1, 4})
        for (int fps : {30, 24}) {
            TalkBackRun run(targets);
            // The 30 fps runs pass the transcript and the 24 fps runs pass none, so both ways of
            // analysing are covered for each channel count.
            const TalkBackResult found = run.analyse(sample->wav, fps == 30 ? paragraph : "", fps);
            ASSERT_EQ(int(found.speech.size()), targets);
            ASSERT_EQ(found.gestures.size(), size_t(TALKBACK_NUM_GESTURES));
            for (const auto* tracks : {&found.speech, &found.gestures})
                for (const auto& track : *tracks)
                    for (size_t k = 0; k < track.size(); ++k) {
                        const double t = track[k].time;
                        EXPECT_GE(t, 0);
                        EXPECT_LE(t, sample->duration);
                        if (k > 0) {
                            // Times must strictly increase, so two keys on the same frame fail.
                            EXPECT_GT(t, track[k - 1].time);
                        }
                        // The plug-in truncates seconds x 4800 to ticks: it must land on the frame's tick.
                        const long long frame = std::llround(t * fps);
                        // A frame is 160 ticks at 30 fps and 200 at 24, so the division is exact.
                        // Frame 10 at 24 fps is tick 2000; a time of 0.41666 would truncate to
                        // 1999 and fail.
                        EXPECT_EQ((long long)(t * 4800), frame * 4800 / fps) << "fps " << fps << " time " << t;
                    }
        }
}

// A key sits a fraction of a tick after its frame; a sound shorter than that still keeps its keys inside.
TEST(TalkBackShortSound, keysStayInsideASoundShorterThanTheKeyOffset)
{
    TalkBackRun run(2);
    const QString path = run.folder() + "/click.wav";
    const int rate = TALKBACK_MAX_SAMPLE_RATE;
    writeSound(path, {0.5f, -0.5f, 0.25f}, rate);
    const TalkBackResult found = run.analyse(path, "");
    for (const auto* tracks : {&found.speech, &found.gestures})
        for (const auto& track : *tracks) {
            EXPECT_LE(track.size(), 1u);
            for (const auto& key : track) {
                EXPECT_GE(key.time, 0);
                // Three samples last 3 / rate seconds, which is the whole sound.
                EXPECT_LE(key.time, 3.0 / rate);
            }
        }
}

TEST_F(TalkBackTracks, speechKeysFollowPhonemesAndWeights)
{
    TalkBackRun run(2);
    const TalkBackResult found = run.analyse(sample->wav, paragraph);
    for (size_t channel = 0; channel < found.speech.size(); ++channel) {
        const auto& keys = found.speech[channel];
        // This also makes front() and back() below valid.
        ASSERT_GT(keys.size(), 20u);
        // The mapping's largest weight on this channel is 43 / 43 / (channel + 1).
        for (const auto& key : keys) {
            EXPECT_GE(key.value, 0);
            // The limit is 1 on channel 0 and 0.5 on channel 1; the small margin absorbs rounding.
            EXPECT_LE(key.value, 1.0 / (channel + 1) + 1e-9);
        }
        EXPECT_EQ(keys.front().slopeIn, 0);
        EXPECT_EQ(keys.back().slopeOut, 0);
        // Inner keys take the slope between their two neighbours. With values 0.2 and 0.6 on
        // either side, two frames apart at 30 fps, it is 0.4 / (2 / 30) = 6, the same going in and
        // out. The end keys lack a neighbour and are left out.
        for (size_t k = 1; k + 1 < keys.size(); ++k) {
            const double slope = (keys[k + 1].value - keys[k - 1].value) / (keys[k + 1].time - keys[k - 1].time);
            EXPECT_NEAR(keys[k].slopeIn, slope, 1e-9);
            EXPECT_NEAR(keys[k].slopeOut, slope, 1e-9);
        }
    }
    // A pause's key is 0; a sounding phoneme's key carries its weight.
    const auto& keys = found.speech[0];
    int pauses = 0, sounding = 0;
    for (const auto& p : found.phonemes) {
        // A key is matched to a phoneme when it lies within half a frame of the middle. Phonemes
        // of two frames or less are skipped.
        const double middle = (p.start + p.end) / 2;
        for (const auto& key : keys)
            if (std::fabs(key.time - middle) < 0.5 / 30 && p.end - p.start > 2.0 / 30) {
                // The search finds both Sil and ShortSil.
                const bool pause = std::string(phonemeName(p.phoneme)).find("Sil") != std::string::npos;
                (pause ? pauses : sounding) += 1;
                if (pause) {
                    EXPECT_EQ(key.value, 0);
                } else {
                    EXPECT_GT(key.value, 0) << phonemeName(p.phoneme) << " at " << middle;
                }
            }
    }
    // These minimums keep the loop from passing because it matched almost nothing.
    EXPECT_GT(pauses, 2);
    EXPECT_GT(sounding, 20);
}

TEST_F(TalkBackTracks, gesturesBlinkAndMoveTheHead)
{
    TalkBackRun run;
    const TalkBackResult found = run.analyse(sample->wav, "");
    const auto& left = found.gestures[TALKBACK_GESTURE_BLINK_LEFT];
    const auto& right = found.gestures[TALKBACK_GESTURE_BLINK_RIGHT];
    ASSERT_GE(left.size(), 3u);
    ASSERT_EQ(left.size(), right.size());
    std::vector<double> closed;
    for (size_t k = 0; k < left.size(); ++k) {
        EXPECT_EQ(left[k].time, right[k].time);
        EXPECT_EQ(left[k].value, right[k].value);
        // A value of exactly 1 marks the eye fully closed, so one time is collected per blink.
        if (left[k].value == 1)
            closed.push_back(left[k].time);
    }
    ASSERT_GE(closed.size(), 1u);
    EXPECT_GE(closed.front(), 2.0);
    for (size_t i = 1; i < closed.size(); ++i) {
        // Blinks lie 2 to 6 seconds apart, with one frame allowed either way because keys sit on
        // frames: about 1.97 to 6.03 seconds.
        EXPECT_GE(closed[i] - closed[i - 1], 2.0 - 1.0 / 30);
        EXPECT_LE(closed[i] - closed[i - 1], 6.0 + 1.0 / 30);
    }
    for (int track = 0; track < TALKBACK_NUM_GESTURES; ++track) {
        const bool moves = track >= TALKBACK_GESTURE_HEAD_FIRST && track <= TALKBACK_GESTURE_HEAD_LAST;
        const bool blinks = track == TALKBACK_GESTURE_BLINK_LEFT || track == TALKBACK_GESTURE_BLINK_RIGHT;
        if (moves) {
            EXPECT_GE(found.gestures[size_t(track)].size(), 2u) << track;
        } else if (!blinks) {
            // Tracks for neither blinking nor the head must have no keys at all.
            EXPECT_TRUE(found.gestures[size_t(track)].empty()) << track;
        }
        for (const auto& key : found.gestures[size_t(track)])
            EXPECT_LE(std::fabs(key.value), 1.0);
    }
}

TEST_F(TalkBackTracks, theSeedChangesOnlyTheGestures)
{
    TalkBackRun run;
    const TalkBackResult first = run.analyse(sample->wav, paragraph, 30, 11);
    const TalkBackResult again = run.analyse(sample->wav, paragraph, 30, 11);
    const TalkBackResult other = run.analyse(sample->wav, paragraph, 30, 12);
    // For seed -1 only the speech tracks are compared; nothing is expected of its gestures.
    const TalkBackResult clock = run.analyse(sample->wav, paragraph, 30, -1);
    EXPECT_TRUE(sameKeys(first.speech, again.speech));
    EXPECT_TRUE(sameKeys(first.gestures, again.gestures));
    EXPECT_TRUE(sameKeys(first.speech, other.speech));
    EXPECT_TRUE(sameKeys(first.speech, clock.speech));
    EXPECT_FALSE(sameKeys(first.gestures, other.gestures));
    // Equal sizes are required before both lists are indexed together.
    ASSERT_EQ(first.phonemes.size(), other.phonemes.size());
    for (size_t i = 0; i < first.phonemes.size(); ++i) {
        EXPECT_EQ(first.phonemes[i].phoneme, other.phonemes[i].phoneme);
        EXPECT_EQ(first.phonemes[i].start, other.phonemes[i].start);
    }
}

} // namespace
