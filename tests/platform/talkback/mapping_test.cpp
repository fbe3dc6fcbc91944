// The phoneme mapping file as the lip-sync plug-in writes it, and what the engine refuses of it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "talkbackrun.h"

namespace {

// Feeds altered copies of one accepted mapping text to the engine and compares the returned code
// with the one expected for each copy. Text helpers make the copies, a generated tone supplies the
// sound, and each accepted copy is also asked for its track count. A second test follows the
// weights further, from the file through an analysis into the keys of the speech track.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first match changes. A pattern that is not in the text fails the test and gives the
    // text back unaltered, so a case cannot quietly run on the wrong input.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string crlf(std::string text)
{
    // After the insertion the line feed sits at at + 1, so the search resumes at at + 2. A smaller
    // step would find the same line feed again and never end.
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2)
        text.insert(at, "\r");
    return text;
}

TEST(TalkBackMapping, acceptsWhatThePluginWritesAndRefusesTheRest)
{
    TalkBackRun run(2);
    const QString sound = run.folder() + "/tone.wav";
    std::vector<float> samples(8000);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.5 * std::sin(2 * M_PI * 220 * i / 16000.0));
    writeSound(sound, samples, 16000);

    const std::string good = TalkBackRun::mappingText(2);
    // The reordering case swaps two row names through the placeholder Tmp=. Its final replace
    // covers 4 characters, the length of the placeholder, at the offset where Iy= stood in the
    // unaltered text.
    const struct {
        const char* what;
        std::string text;
        int code;
    } cases[] = {
        {"as written", good, TALKBACK_NOERR},
        {"CR LF lines", crlf(good), TALKBACK_NOERR},
        {"comments and blank lines", replaced(good, "Iy=", "; a comment\n\n  Iy="), TALKBACK_NOERR},
        {"no channels", TalkBackRun::mappingText(0), TALKBACK_NOERR},
        {"rows in another order", replaced(replaced(good, "Iy=", "Tmp="), "Ih=", "Iy=").replace(good.find("Iy="), 4, "Ih="),
         TALKBACK_NOERR},
        {"no header", replaced(good, "[PhonemeToSpeechTargetMapping]\n", ""), TALKBACK_CONFIG_PARSE_ERROR},
        {"other header", replaced(good, "[PhonemeToSpeechTargetMapping]", "[Mapping]"), TALKBACK_CONFIG_PARSE_ERROR},
        {"count not a number", replaced(good, "NumSpeechTargets=2", "NumSpeechTargets=two"), TALKBACK_CONFIG_PARSE_ERROR},
        {"negative count", replaced(good, "NumSpeechTargets=2", "NumSpeechTargets=-1"), TALKBACK_CONFIG_PARSE_ERROR},
        {"unknown phoneme", replaced(good, "Iy=", "Ee="), TALKBACK_CONFIG_PARSE_ERROR},
        {"a phoneme twice", replaced(good, "Ih=", "Iy="), TALKBACK_CONFIG_PARSE_ERROR},
        {"one weight short", replaced(good, "Aa=", "Aa=1\nX="), TALKBACK_CONFIG_PARSE_ERROR},
        {"one weight too many", replaced(good, "Aa=", "Aa=1, 2, "), TALKBACK_CONFIG_PARSE_ERROR},
        {"empty weight", replaced(good, "Aa=", "Aa=, "), TALKBACK_CONFIG_PARSE_ERROR},
        {"a line without =", replaced(good, "Aa=", "Aa\nAa="), TALKBACK_CONFIG_PARSE_ERROR},
        {"empty file", "", TALKBACK_CONFIG_PARSE_ERROR},
    };
    for (const auto& c : cases) {
        const QString path = run.folder() + "/case.ini";
        writeTextFile(path, c.text);
        // Has to stay alive until the engine call returns, as the settings hold only a pointer
        // into it.
        const std::string file = path.toStdString();
        TALKBACK_ANALYSIS_SETTINGS s = run.settings();
        s.mappingFile = file.c_str();
        TALKBACK_ANALYSIS* analysis = nullptr;
        EXPECT_EQ(TalkBackGetAnalysis(&analysis, sound.toUtf8().constData(), "", &s), c.code) << c.what;
        // Starts at -1, which matches neither expected count, so a call that leaves it unset fails
        // below.
        int tracks = -1;
        if (analysis) {
            EXPECT_EQ(TalkBackGetNumSpeechTracks(analysis, &tracks), TALKBACK_NOERR);
            EXPECT_EQ(tracks, c.text == TalkBackRun::mappingText(0) ? 0 : 2) << c.what;
            TalkBackReleaseAnalysis(&analysis);
        }
    }
}

// The weights reach the tracks: the loudest phoneme's key is its weight.
TEST(TalkBackMapping, weightsScaleTheSpeechKeys)
{
    TalkBackRun run(1);
    std::string text = "[PhonemeToSpeechTargetMapping]\nNumSpeechTargets=1\n";
    // Each phoneme gets the same weight, so the expected peak is 0.25 whichever phoneme the tone
    // is taken for.
    for (int p = 0; p < TALKBACK_NUM_PHONEMES; ++p)
        text += std::string(phonemeName(p)) + "=0.25\n";
    writeTextFile(QString::fromStdString(run.mappingPath()), text);
    // One second of sound: the tone fills samples 4000 to 11999, or 0.25 s to 0.75 s, with silence
    // on both sides.
    std::vector<float> samples(16000, 0.0f);
    for (size_t i = 4000; i < 12000; ++i)
        samples[i] = float(0.5 * std::sin(2 * M_PI * 220 * i / 16000.0));
    writeSound(run.folder() + "/tone.wav", samples, 16000);
    const TalkBackResult found = run.analyse(run.folder() + "/tone.wav", "");
    ASSERT_EQ(found.speech.size(), 1u);
    double highest = 0;
    for (const auto& key : found.speech[0])
        highest = std::max(highest, key.value);
    EXPECT_NEAR(highest, 0.25, 1e-9);
    // No row has weight 0, so zeros at both ends must come from the silence around the tone and
    // not from the mapping.
    EXPECT_EQ(found.speech[0].front().value, 0);
    EXPECT_EQ(found.speech[0].back().value, 0);
}

} // namespace
