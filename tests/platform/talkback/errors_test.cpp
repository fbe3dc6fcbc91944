// Every code the engine returns, when it returns it, and its text.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "talkbackrun.h"

namespace {

// Half a second of a hummed vowel.
std::vector<float> hum(int rate = 16000, double seconds = 0.5)
{
    // 16000 samples a second for 0.5 seconds make 8000. The two sines add up to 0.5 at most, so
    // nothing is clipped when the sound is written.
    std::vector<float> samples(size_t(rate * seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.3 * std::sin(2 * M_PI * 150 * i / rate) + 0.2 * std::sin(2 * M_PI * 700 * i / rate));
    return samples;
}

// Fetches the text of a code and checks on the way that the engine keeps to the buffer size it
// promises.
std::string errorText(int code)
{
    // The 44 extra bytes are a margin behind the promised size. Filled with 'x', they show any
    // write past the end.
    char buffer[TALKBACK_ERROR_TEXT_SIZE + 44];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(TalkBackGetErrorText(code, buffer), TALKBACK_NOERR);
    // Nothing written past the 256 bytes the caller gives.
    for (size_t i = TALKBACK_ERROR_TEXT_SIZE; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], 'x');
    // strnlen gives the limit itself when it finds no terminator, so a smaller result means that
    // the text ends inside its buffer.
    EXPECT_LT(strnlen(buffer, TALKBACK_ERROR_TEXT_SIZE), size_t(TALKBACK_ERROR_TEXT_SIZE));
    return buffer;
}

TEST(TalkBackErrorText, namesEveryCodeAndAnyOther)
{
    // The codes are written as numbers, so a constant that changed its value would show up here.
    // The rows run without a gap from 0x20001069 to 0x20001077, and the numbers just outside,
    // 0x20001068 and 0x20001078, must come out as unknown, in decimal: 0x20001068 is 536875112.
    // The last row is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {TALKBACK_NOERR, "TALKBACK_NOERR: no error"},
        {0x20001069, "TALKBACK_ERROR: the engine failed"},
        {0x2000106A, "TALKBACK_STARTUP_FAILED_ERR: the engine could not start (its letter-to-sound rules cannot be read)"},
        {0x2000106B, "TALKBACK_SHUTDOWN_FAILED_ERR: the engine could not shut down"},
        {0x2000106C, "TALKBACK_CORE_DATA_NOT_FOUND_ERR: the engine's data folder does not exist"},
        {0x2000106D, "TALKBACK_NULL_PARAMETER_ERR: a required argument is null"},
        {0x2000106E, "TALKBACK_INVALID_PARAMETER_ERR: an argument is out of its range (settings size, frame rate or seed)"},
        {0x2000106F, "TALKBACK_INVALID_ANALYSIS_ERR: the analysis handle is unknown or released"},
        {0x20001070, "TALKBACK_ANALYSIS_FAILED_ERR: the transcript could not be aligned with the sound"},
        {0x20001071, "TALKBACK_INVALID_INDEX_ERR: a track, key, phoneme or word index is out of range"},
        {0x20001072, "TALKBACK_INVALID_TIME_ERR: a time lies outside the sound"},
        {0x20001073, "TALKBACK_INTERNAL_ERR: the engine ran out of memory or met an internal fault"},
        {0x20001074, "TALKBACK_COULD_NOT_LOAD_SOUND_ERR: the sound file is missing, unreadable or holds no samples"},
        {0x20001075, "TALKBACK_STARTUP_NOT_CALLED: the engine has not been started"},
        {0x20001076, "TALKBACK_CONFIG_PARSE_ERROR: the phoneme mapping file is missing or malformed"},
        {0x20001077, "TALKBACK_NO_SPEECH_ERR: no speech was found in the sound for the transcript"},
        {0x20001068, "unknown TalkBack error code: 536875112"},
        {0x20001078, "unknown TalkBack error code: 536875128"},
        {-2147483647 - 1, "unknown TalkBack error code: -2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorText(c.code), c.text) << std::hex << c.code;
    // Here the null buffer is the failure reported, whatever code was asked about.
    EXPECT_EQ(TalkBackGetErrorText(TALKBACK_ERROR, nullptr), TALKBACK_NULL_PARAMETER_ERR);
}

// Needs an engine that is not running when the test begins, and leaves it shut down again at the
// end.
TEST(TalkBackStartup, callsBeforeStartupAndBadDataFolders)
{
    // Stays null throughout. The engine must therefore look at its own state before the arguments:
    // once it is started, a null handle gives TALKBACK_NULL_PARAMETER_ERR instead.
    TALKBACK_ANALYSIS* analysis = nullptr;
    int count = 0;
    double d = 0;
    char text[TALKBACK_WORD_TEXT_SIZE];
    // The files named here and below need not exist, since each call is turned away before it
    // would read them.
    const TALKBACK_ANALYSIS_SETTINGS settings = {int32_t(sizeof(TALKBACK_ANALYSIS_SETTINGS)), 30, 0, 1, "x.ini"};
    EXPECT_EQ(TalkBackShutdownLibrary(), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetAnalysis(&analysis, "a.wav", "", &settings), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackReleaseAnalysis(&analysis), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetNumSpeechTracks(analysis, &count), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetNumGestureTracks(analysis, &count), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetNumKeys(analysis, TALKBACK_SPEECH_TRACK, 0, &count), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetKey(analysis, TALKBACK_SPEECH_TRACK, 0, 0, &d, &d, &d, &d), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetNumPhonemes(analysis, &count), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetPhoneme(analysis, 0, &count, &d, &d), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetNumWords(analysis, &count), TALKBACK_STARTUP_NOT_CALLED);
    EXPECT_EQ(TalkBackGetWord(analysis, 0, text, &d, &d), TALKBACK_STARTUP_NOT_CALLED);

    QTemporaryDir folder;
    EXPECT_EQ(TalkBackStartupLibrary(nullptr), TALKBACK_NULL_PARAMETER_ERR);
    EXPECT_EQ(TalkBackStartupLibrary((folder.path() + "/missing").toUtf8().constData()), TALKBACK_CORE_DATA_NOT_FOUND_ERR);
    // The sh line is also in the file accepted below, so it is the th line that is refused, and
    // one bad line fails the whole startup.
    writeTextFile(folder.path() + "/" TALKBACK_LETTER_RULES_FILE, "sh = Sh\nth = Thorn\n");
    EXPECT_EQ(TalkBackStartupLibrary(folder.path().toUtf8().constData()), TALKBACK_STARTUP_FAILED_ERR);
    // A failed startup leaves the engine as it was, not started, so there is nothing to shut down
    // and the next attempt can follow directly.
    EXPECT_EQ(TalkBackShutdownLibrary(), TALKBACK_STARTUP_NOT_CALLED);
    // Overwrites the bad rules in the same folder. The line with the semicolon must be passed over
    // and not read as a rule.
    writeTextFile(folder.path() + "/" TALKBACK_LETTER_RULES_FILE, "; ours\nsh = Sh\ns = S\n");
    EXPECT_EQ(TalkBackStartupLibrary(folder.path().toUtf8().constData()), TALKBACK_NOERR);
    EXPECT_EQ(TalkBackShutdownLibrary(), TALKBACK_NOERR);
}

// Letter-to-sound rules in the data folder replace the built-in ones: a word they give no sound is no word.
TEST(TalkBackStartup, rulesFromTheDataFolderReplaceTheBuiltInOnes)
{
    TalkBackRun run;
    writeSound(run.folder() + "/hum.wav", hum(16000, 2), 16000);
    // The baseline: with the built-in rules both words have a sound, so losing one below can only
    // come from the new rules.
    EXPECT_EQ(run.analyse(run.folder() + "/hum.wav", "mm zz").words.size(), 2u);
    // The rules are read when the engine starts, so it has to be shut down and started again on
    // the folder that holds the new file.
    ASSERT_EQ(TalkBackShutdownLibrary(), TALKBACK_NOERR);
    writeTextFile(run.folder() + "/" TALKBACK_LETTER_RULES_FILE, "; only hums\nmm = M\n");
    ASSERT_EQ(TalkBackStartupLibrary(run.folder().toUtf8().constData()), TALKBACK_NOERR);
    const TalkBackResult found = run.analyse(run.folder() + "/hum.wav", "mm zz");
    // zz has no rule now and is left out without an error; the analysis goes on with mm alone.
    ASSERT_EQ(found.words.size(), 1u);
    EXPECT_EQ(found.words[0].text, "mm");
}

// Gives each test a half-second hum that analyses without error, so a test can spoil one thing at
// a time and know what caused the failure.
class TalkBackFailures : public testing::Test {
protected:
    void SetUp() override
    {
        sound = run.folder() + "/hum.wav";
        writeSound(sound, hum(), 16000);
    }
    std::string path(const char* name) const { return (run.folder() + "/" + name).toStdString(); }

    // The analysis's code; on failure the handle is left null.
    int analyse(const std::string& soundPath, const char* transcript, TALKBACK_ANALYSIS_SETTINGS s)
    {
        // Starts as a non-null address that is not a handle. If it began as null, the check below
        // would also pass for an engine that never touched it on failure.
        TALKBACK_ANALYSIS* analysis = reinterpret_cast<TALKBACK_ANALYSIS*>(&s);
        const int code = TalkBackGetAnalysis(&analysis, soundPath.c_str(), transcript, &s);
        if (code != TALKBACK_NOERR) {
            EXPECT_EQ(analysis, nullptr);
        } else {
            // Closes what succeeded, so that no analysis stays open and adds to the count of open
            // ones.
            TalkBackReleaseAnalysis(&analysis);
        }
        return code;
    }

    TalkBackRun run;
    QString sound;
};

TEST_F(TalkBackFailures, analysisArgumentsSoundsAndMappings)
{
    const std::string good = sound.toStdString();
    writeTextFile(run.folder() + "/text.wav", "RIFF but not a sound at all");
    QFile whole(sound);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // The header of a plain WAV file takes 44 bytes, so 40 bytes end inside it, before the first
    // sample.
    writeTextFile(run.folder() + "/truncated.wav", whole.read(40).toStdString());
    // The opposite case to the truncated file: the header is complete, but no samples follow.
    writeSound(run.folder() + "/empty.wav", {}, 16000);
    std::string rows42 = TalkBackRun::mappingText(2);
    // Cuts the text from "Flap=" to its end, which leaves a mapping that is well formed but short
    // of rows.
    rows42 = rows42.substr(0, rows42.rfind("Flap="));
    writeTextFile(run.folder() + "/rows42.ini", rows42);
    std::string word = TalkBackRun::mappingText(2);
    // The 3 skips "Aa=" itself; the eight characters after it give way to a word, and the rest of
    // the mapping stays valid.
    word.replace(word.find("Aa=") + 3, 8, "wide");
    writeTextFile(run.folder() + "/word.ini", word);

    const std::string rows42Path = path("rows42.ini"), wordPath = path("word.ini"), missingPath = path("missing.ini");
    const auto withMapping = [&](const std::string& mapping) {
        TALKBACK_ANALYSIS_SETTINGS s = run.settings();
        // The settings hold only a bare pointer, so the string must live until the analysis
        // returns. `mapping` refers to one of the strings named above, which last for the whole
        // test.
        s.mappingFile = mapping.c_str();
        return analyse(good, "", s);
    };
    // The rows hold calls, not results, so each analysis runs in the loop below. The first row
    // shows that the unspoiled input passes; each later one departs from it and names the code
    // expected.
    const struct {
        const char* what;
        std::function<int()> call;
        int code;
    } cases[] = {
        {"good", [&] { return analyse(good, "", run.settings()); }, TALKBACK_NOERR},
        {"null handle",
         [&] {
             // Calls the engine directly because analyse() always passes the address of a handle
             // and so cannot leave it out.
             auto s = run.settings();
             return TalkBackGetAnalysis(nullptr, good.c_str(), "", &s);
         },
         TALKBACK_NULL_PARAMETER_ERR},
        {"null sound",
         [&] {
             // Also called directly: analyse() takes the path as a std::string, which cannot stand
             // for null.
             TALKBACK_ANALYSIS* a = nullptr;
             auto s = run.settings();
             return TalkBackGetAnalysis(&a, nullptr, "", &s);
         },
         TALKBACK_NULL_PARAMETER_ERR},
        {"null transcript",
         [&] {
             TALKBACK_ANALYSIS* a = nullptr;
             auto s = run.settings();
             return TalkBackGetAnalysis(&a, good.c_str(), nullptr, &s);
         },
         TALKBACK_NULL_PARAMETER_ERR},
        {"null settings",
         [&] {
             TALKBACK_ANALYSIS* a = nullptr;
             return TalkBackGetAnalysis(&a, good.c_str(), "", nullptr);
         },
         TALKBACK_NULL_PARAMETER_ERR},
        {"null mapping",
         [&] {
             auto s = run.settings();
             s.mappingFile = nullptr;
             return analyse(good, "", s);
         },
         TALKBACK_NULL_PARAMETER_ERR},
        {"record of 20 bytes",
         [&] {
             auto s = run.settings();
             // The record itself is complete; only the size it states is wrong, and that alone has
             // to be refused.
             s.size = 20;
             return analyse(good, "", s);
         },
         TALKBACK_INVALID_PARAMETER_ERR},
        {"no frame rate",
         [&] {
             auto s = run.settings();
             s.framesPerSecond = 0;
             return analyse(good, "", s);
         },
         TALKBACK_INVALID_PARAMETER_ERR},
        {"seed -2", [&] { return analyse(good, "", run.settings(30, -2)); }, TALKBACK_INVALID_PARAMETER_ERR},
        {"missing sound", [&] { return analyse(path("nothing.wav"), "", run.settings()); }, TALKBACK_COULD_NOT_LOAD_SOUND_ERR},
        {"not a sound", [&] { return analyse(path("text.wav"), "", run.settings()); }, TALKBACK_COULD_NOT_LOAD_SOUND_ERR},
        {"truncated sound", [&] { return analyse(path("truncated.wav"), "", run.settings()); },
         TALKBACK_COULD_NOT_LOAD_SOUND_ERR},
        {"sample rate of 2 kHz",
         [&] {
             // A well-formed file of 1000 samples. Its rate is what is refused, with the same code
             // as for a file that cannot be read.
             writeSound(run.folder() + "/slow.wav", hum(2000), 2000);
             return analyse(path("slow.wav"), "", run.settings());
         },
         TALKBACK_COULD_NOT_LOAD_SOUND_ERR},
        {"sound without samples", [&] { return analyse(path("empty.wav"), "", run.settings()); },
         TALKBACK_COULD_NOT_LOAD_SOUND_ERR},
        {"mapping of 42 rows", [&] { return withMapping(rows42Path); }, TALKBACK_CONFIG_PARSE_ERROR},
        {"word for a number", [&] { return withMapping(wordPath); }, TALKBACK_CONFIG_PARSE_ERROR},
        {"missing mapping", [&] { return withMapping(missingPath); }, TALKBACK_CONFIG_PARSE_ERROR},
        {"more phonemes than frames",
         [&] {
             // 0.02 seconds at 16000 samples a second are just 320 samples, too few frames to give
             // each phoneme of "strengths" a place. The sound loads, so the failure belongs to the
             // alignment and not to the file.
             writeSound(run.folder() + "/short.wav", hum(16000, 0.02), 16000);
             return analyse(path("short.wav"), "strengths", run.settings());
         },
         TALKBACK_ANALYSIS_FAILED_ERR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.code) << c.what;
}

TEST_F(TalkBackFailures, releasedHandlesIndicesAndNullResults)
{
    TALKBACK_ANALYSIS* analysis = nullptr;
    const TALKBACK_ANALYSIS_SETTINGS s = run.settings();
    // The count is compared with this starting value and not with zero, so analyses open before
    // the test do not matter.
    const int openBefore = TalkBackCountOpenAnalyses();
    ASSERT_EQ(TalkBackGetAnalysis(&analysis, sound.toUtf8().constData(), "hum", &s), TALKBACK_NOERR);
    EXPECT_EQ(TalkBackCountOpenAnalyses(), openBefore + 1);
    int count = 0, phonemes = 0, words = 0, keys = 0;
    double d = 0;
    char text[TALKBACK_WORD_TEXT_SIZE];
    // These counts serve as indices in the table: valid ones end at count - 1, so the count itself
    // is the first one past the end.
    ASSERT_EQ(TalkBackGetNumPhonemes(analysis, &phonemes), TALKBACK_NOERR);
    ASSERT_EQ(TalkBackGetNumWords(analysis, &words), TALKBACK_NOERR);
    ASSERT_EQ(TalkBackGetNumKeys(analysis, TALKBACK_SPEECH_TRACK, 0, &keys), TALKBACK_NOERR);
    ASSERT_EQ(words, 1);
    // Unlike the table of the test before, this one holds results: all the calls are made here,
    // while the analysis is open. The unknown handle is the address of an int, so the engine has
    // to recognise its handles and may not simply read through the pointer.
    const struct {
        const char* what;
        int code;
        int expected;
    } cases[] = {
        {"speech track -1", TalkBackGetNumKeys(analysis, TALKBACK_SPEECH_TRACK, -1, &count), TALKBACK_INVALID_INDEX_ERR},
        {"speech track 3", TalkBackGetNumKeys(analysis, TALKBACK_SPEECH_TRACK, 3, &count), TALKBACK_INVALID_INDEX_ERR},
        {"gesture track 11", TalkBackGetNumKeys(analysis, TALKBACK_GESTURE_TRACK, 11, &count), TALKBACK_INVALID_INDEX_ERR},
        {"track kind 2", TalkBackGetNumKeys(analysis, 2, 0, &count), TALKBACK_INVALID_PARAMETER_ERR},
        {"key past the end", TalkBackGetKey(analysis, TALKBACK_SPEECH_TRACK, 0, keys, &d, &d, &d, &d),
         TALKBACK_INVALID_INDEX_ERR},
        {"null key value", TalkBackGetKey(analysis, TALKBACK_SPEECH_TRACK, 0, 0, &d, nullptr, &d, &d),
         TALKBACK_NULL_PARAMETER_ERR},
        {"phoneme past the end", TalkBackGetPhoneme(analysis, phonemes, &count, &d, &d), TALKBACK_INVALID_INDEX_ERR},
        {"word -1", TalkBackGetWord(analysis, -1, text, &d, &d), TALKBACK_INVALID_INDEX_ERR},
        {"word past the end", TalkBackGetWord(analysis, words, text, &d, &d), TALKBACK_INVALID_INDEX_ERR},
        {"null word text", TalkBackGetWord(analysis, 0, nullptr, &d, &d), TALKBACK_NULL_PARAMETER_ERR},
        {"null count", TalkBackGetNumSpeechTracks(analysis, nullptr), TALKBACK_NULL_PARAMETER_ERR},
        {"null handle", TalkBackGetNumPhonemes(nullptr, &count), TALKBACK_NULL_PARAMETER_ERR},
        {"unknown handle", TalkBackGetNumWords(reinterpret_cast<TALKBACK_ANALYSIS*>(&count), &count),
         TALKBACK_INVALID_ANALYSIS_ERR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.code, c.expected) << c.what;

    // Keeps the old address, since releasing sets `analysis` to null. This makes it possible to
    // try both a null handle and one that was valid once.
    TALKBACK_ANALYSIS* copy = analysis;
    EXPECT_EQ(TalkBackReleaseAnalysis(&analysis), TALKBACK_NOERR);
    EXPECT_EQ(analysis, nullptr);
    EXPECT_EQ(TalkBackCountOpenAnalyses(), openBefore);
    // The same variable is null by now, so a second release reports a null argument; through the
    // copy it reports an unknown handle instead. Either way the second release is refused with a
    // code.
    EXPECT_EQ(TalkBackReleaseAnalysis(&analysis), TALKBACK_NULL_PARAMETER_ERR);
    EXPECT_EQ(TalkBackReleaseAnalysis(&copy), TALKBACK_INVALID_ANALYSIS_ERR);
    EXPECT_EQ(TalkBackGetNumSpeechTracks(copy, &count), TALKBACK_INVALID_ANALYSIS_ERR);
    EXPECT_EQ(TalkBackReleaseAnalysis(nullptr), TALKBACK_NULL_PARAMETER_ERR);
}

// A word longer than the caller's buffer is cut to fit.
TEST_F(TalkBackFailures, longWordsFitTheirBuffer)
{
    // Six seconds, because a word of 400 letters needs many frames; with too short a sound the
    // alignment would fail before there was a word to cut.
    writeSound(run.folder() + "/long.wav", hum(16000, 6), 16000);
    const std::string word(400, 'a');
    const TalkBackResult found = run.analyse(run.folder() + "/long.wav", word);
    ASSERT_EQ(found.words.size(), 1u);
    // The last byte of the buffer is for the terminator, so one character less than its size comes
    // back.
    EXPECT_EQ(found.words[0].text, word.substr(0, TALKBACK_WORD_TEXT_SIZE - 1));
}

} // namespace
