// Sounds that hold no speech, however loud their loudest frame is against the
// rest: silence only without a transcript, and no speech found with one. A
// quiet recording of speech still holds its words.
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "spokensample.h"
#include "talkbackrun.h"

namespace {

// Generates sounds without speech and checks that the engine hears only silence in them, then that
// the same files with a transcript give an error and no analysis. The opposite case takes
// synthesised speech, lowers its volume with sox and compares its words with those of the
// unaltered recording. The rate given here sets both the length of the generated samples and the
// rate written to their files.
constexpr int kRate = 16000;

std::vector<float> zeros()
{
    return std::vector<float>(size_t(2 * kRate), 0.0f);
}

// White noise 80 dB below full scale.
std::vector<float> faintNoise()
{
    // The fixed seed makes the generator repeat its sequence, so a failure can be reproduced.
    std::mt19937 random(5);
    std::normal_distribution<float> normal(0.0f, 1e-4f);
    std::vector<float> samples(size_t(2 * kRate));
    for (float& s : samples)
        s = normal(random);
    return samples;
}

// A mains hum with its harmonics, 60 dB below full scale.
std::vector<float> faintHum()
{
    std::vector<float> samples(size_t(2 * kRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kRate;
        // The three shares add up to 1, so the sum of the sines cannot exceed the 1e-3 peak.
        samples[i] = float(1e-3 * (0.6 * std::sin(2 * M_PI * 100 * t) + 0.3 * std::sin(2 * M_PI * 200 * t) +
                                   0.1 * std::sin(2 * M_PI * 300 * t)));
    }
    return samples;
}

TEST(SilenceAnalysis, ASoundWithoutSpeechIsSilenceAndATranscriptFindsNoSpeech)
{
    TalkBackRun run;
    const struct {
        const char* name;
        std::vector<float> samples;
    } cases[] = {{"zeros", zeros()}, {"noise", faintNoise()}, {"hum", faintHum()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = run.folder() + "/" + c.name + ".wav";
        writeSound(path, c.samples, kRate);
        const TalkBackResult found = run.analyse(path, "");
        // With no phonemes the loop below would check nothing and pass.
        ASSERT_FALSE(found.phonemes.empty());
        for (const auto& p : found.phonemes)
            EXPECT_TRUE(std::string(phonemeName(p.phoneme)).find("Sil") != std::string::npos)
                << phonemeName(p.phoneme) << " at " << p.start;
        for (const auto& track : found.speech)
            for (const auto& key : track)
                EXPECT_EQ(key.value, 0.0) << "the mouth stays shut at " << key.time;

        // Null before the call and still null after it: the refusal must not hand out an analysis,
        // so there is nothing to release here.
        TALKBACK_ANALYSIS* analysis = nullptr;
        const TALKBACK_ANALYSIS_SETTINGS settings = run.settings();
        EXPECT_EQ(TalkBackGetAnalysis(&analysis, path.toUtf8().constData(), "hello there", &settings), TALKBACK_NO_SPEECH_ERR);
        EXPECT_EQ(analysis, nullptr);
    }
}

TEST(SilenceAnalysis, QuietSpeechKeepsItsWords)
{
    TalkBackRun run;
    const char* text = "The quick brown fox jumps over the lazy dog.";
    const SpokenSample spoken = SpokenSample::speak(run.folder(), "spoken", text);
    // About 30 dB quieter than espeak-ng speaks.
    const QString quiet = run.folder() + "/quiet.wav";
    QProcess sox;
    // A factor of 0.03 is 20 * log10(0.03), about -30.5 dB.
    sox.start("sox", {spoken.wav, quiet, "vol", "0.03"});
    ASSERT_TRUE(sox.waitForFinished(30000));
    ASSERT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().toStdString();
    // The loud recording is the reference, so the test measures only what the volume changes, not
    // how well the words are placed.
    const TalkBackResult loud = run.analyse(spoken.wav, text);
    const TalkBackResult found = run.analyse(quiet, text);
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(found.words.size(), loud.words.size());
    for (size_t w = 0; w < found.words.size(); ++w)
        EXPECT_NEAR(found.words[w].start, loud.words[w].start, 0.03) << found.words[w].text;
}

} // namespace
