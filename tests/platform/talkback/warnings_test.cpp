// What the analysis goes past is told: a cut-off sound file, words it cannot
// sound out and a transcript longer than the sound can hold, each once.
#include <QFile>

#include <gtest/gtest.h>

#include "spokensample.h"
#include "talkbackrun.h"

namespace {

// Returns the warnings of one analysis in the engine's order, and checks the limits of the warning
// calls on the way. The analysis must succeed even when it warns.
std::vector<std::string> warningsOf(const TalkBackRun& run, const QString& sound, const char* transcript)
{
    std::vector<std::string> warnings;
    TALKBACK_ANALYSIS* analysis = nullptr;
    const TALKBACK_ANALYSIS_SETTINGS settings = run.settings();
    EXPECT_EQ(TalkBackGetAnalysis(&analysis, sound.toUtf8().constData(), transcript, &settings), TALKBACK_NOERR);
    // A null handle cannot be asked for warnings, so the list stays empty.
    if (!analysis)
        return warnings;
    int count = -1;
    EXPECT_EQ(TalkBackGetNumWarnings(analysis, &count), TALKBACK_NOERR);
    for (int i = 0; i < count; ++i) {
        char text[TALKBACK_ERROR_TEXT_SIZE] = {};
        EXPECT_EQ(TalkBackGetWarning(analysis, i, text), TALKBACK_NOERR);
        warnings.push_back(text);
    }
    char text[TALKBACK_ERROR_TEXT_SIZE];
    // Valid indexes end at count - 1, so asking for count itself must be refused; with no warnings
    // that is index 0.
    EXPECT_EQ(TalkBackGetWarning(analysis, count, text), TALKBACK_INVALID_INDEX_ERR);
    EXPECT_EQ(TalkBackGetNumWarnings(analysis, nullptr), TALKBACK_NULL_PARAMETER_ERR);
    TalkBackReleaseAnalysis(&analysis);
    return warnings;
}

TEST(AnalysisWarnings, NameWhatTheAnalysisWentPast)
{
    TalkBackRun run;
    const char* text = "The quick brown fox jumps over the lazy dog.";
    const SpokenSample spoken = SpokenSample::speak(run.folder(), "fox", text);
    // The file's first 20 kB: under half a second of its speech, its header unchanged.
    const QString cut = run.folder() + "/cut.wav";
    QFile whole(spoken.wav);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile part(cut);
    ASSERT_TRUE(part.open(QIODevice::WriteOnly));
    part.write(whole.read(20000));
    // Closing flushes the buffered bytes, so the engine finds the shortened file complete on disk.
    part.close();

    const char* cutOff = "the sound file is cut off: it holds less sound than its header says";
    // Each case pairs a sound and a transcript with the exact warnings. The same short file gives
    // one warning without a transcript and two with it, as nine words cannot fit. The escaped
    // bytes are a dash in UTF-8; it stands twice in the text and is listed twice within a single
    // warning.
    const struct {
        const char* what;
        QString sound;
        const char* transcript;
        std::vector<std::string> expected;
    } cases[] = {
        {"whole", spoken.wav, text, {}},
        {"cut off, no transcript", cut, "", {cutOff}},
        {"cut off, the whole transcript",
         cut,
         text,
         {cutOff, "the transcript is longer than the sound can hold: 9 words in 452 ms"}},
        {"unsoundable words",
         spoken.wav,
         "The quick brown \xE2\x80\x94 fox \xE2\x80\x94 jumps over the lazy dog.",
         {"words that could not be sounded out were left out: \xE2\x80\x94, \xE2\x80\x94"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing whole vectors also catches extra, repeated or reordered warnings.
        EXPECT_EQ(warningsOf(run, c.sound, c.transcript), c.expected);
    }
}

} // namespace
