/*
 * Wraps the engine's C calls for the tests. A TalkBackRun writes a mapping file into its temporary
 * folder, starts the library on that folder and shuts it down when destroyed. In between, analyse
 * runs one sound and copies phonemes, words and key tracks into a plain result, which stays usable
 * after the engine's analysis is released. The free functions translate phoneme names and write
 * input files.
 */
#include "talkbackrun.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

// The position is the engine's phoneme index: both lookups and the mapping's row order depend on
// it, so entries cannot be reordered alone.
const char* phonemeNames[TALKBACK_NUM_PHONEMES] = {"Iy", "Ih", "Eh", "Ey", "Ae", "Aa", "Aw", "Ay",  "Ah",       "Ao",  "Oy",
                                                   "Ow", "Uh", "Uw", "Er", "Ax", "S",  "Sh", "Z",   "Zh",       "F",   "Th",
                                                   "V",  "Dh", "M",  "N",  "Ng", "L",  "R",  "W",   "Y",        "Hh",  "B",
                                                   "D",  "Jh", "G",  "P",  "T",  "K",  "Ch", "Sil", "ShortSil", "Flap"};

std::vector<TalkBackResult::Key> readTrack(TALKBACK_ANALYSIS* a, int kind, int track)
{
    int count = 0;
    EXPECT_EQ(TalkBackGetNumKeys(a, kind, track, &count), TALKBACK_NOERR);
    // A negative count would become a huge size_t, so it is raised to 0 first; the loop then runs
    // zero times.
    std::vector<TalkBackResult::Key> keys(size_t(std::max(0, count)));
    for (int k = 0; k < count; ++k) {
        TalkBackResult::Key& key = keys[size_t(k)];
        EXPECT_EQ(TalkBackGetKey(a, kind, track, k, &key.time, &key.value, &key.slopeIn, &key.slopeOut), TALKBACK_NOERR);
    }
    return keys;
}

} // namespace

const char* phonemeName(int index)
{
    return index >= 0 && index < TALKBACK_NUM_PHONEMES ? phonemeNames[index] : "";
}

int phonemeIndex(const std::string& name)
{
    for (int i = 0; i < TALKBACK_NUM_PHONEMES; ++i)
        if (name == phonemeNames[i])
            return i;
    return -1;
}

int TalkBackResult::phonemeAt(double seconds) const
{
    for (const Timed& p : phonemes)
        if (seconds >= p.start && seconds < p.end)
            return p.phoneme;
    return -1;
}

void writeTextFile(const QString& path, const std::string& text)
{
    QFile file(path);
    // A fatal assertion leaves only this function; the caller carries on after the failure.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.data(), qint64(text.size()));
}

void writeSound(const QString& path, const std::vector<float>& samples, int rate)
{
    SF_INFO info = {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // sf_open needs rate, channels and format filled in beforehand when it opens a file for
    // writing.
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path.toStdString();
    EXPECT_EQ(sf_write_float(file, samples.data(), sf_count_t(samples.size())), sf_count_t(samples.size()));
    sf_close(file);
}

std::string TalkBackRun::mappingText(int numTargets)
{
    std::string text =
        "; written by the tests\n\n[PhonemeToSpeechTargetMapping]\nNumSpeechTargets=" + std::to_string(numTargets) + "\n";
    // Weights grow with the phoneme and shrink with the channel: p = 42, i = 0 gives 43 / 1 / 43 =
    // 1, and p = 0, i = 1 gives 1 / 2 / 43, written as 0.011628.
    for (int p = 0; p < TALKBACK_NUM_PHONEMES; ++p) {
        text += std::string(phonemeNames[p]) + "=";
        for (int i = 0; i < numTargets; ++i)
            text += (i ? ", " : "") + std::to_string((p + 1.0) / (i + 1) / 43);
        text += "\n";
    }
    return text;
}

TalkBackRun::TalkBackRun(int numTargets)
{
    // The mapping is in place before the library starts on the folder.
    m_mapping = (m_folder.path() + "/ParloTalkBackConfig.ini").toStdString();
    writeTextFile(QString::fromStdString(m_mapping), mappingText(numTargets));
    EXPECT_EQ(TalkBackStartupLibrary(m_folder.path().toUtf8().constData()), TALKBACK_NOERR);
}

TalkBackRun::~TalkBackRun()
{
    // Members are destroyed after this body, so the folder still exists while the library shuts
    // down.
    TalkBackShutdownLibrary();
}

TALKBACK_ANALYSIS_SETTINGS TalkBackRun::settings(int fps, int seed) const
{
    // The struct begins with its own size and borrows m_mapping's characters, so it must not
    // outlive this run.
    return {int32_t(sizeof(TALKBACK_ANALYSIS_SETTINGS)), fps, 0, seed, m_mapping.c_str()};
}

TalkBackResult TalkBackRun::analyse(const QString& sound, const std::string& transcript, int fps, int seed) const
{
    TalkBackResult result;
    TALKBACK_ANALYSIS* a = nullptr;
    const TALKBACK_ANALYSIS_SETTINGS s = settings(fps, seed);
    const int code = TalkBackGetAnalysis(&a, sound.toUtf8().constData(), transcript.c_str(), &s);
    EXPECT_EQ(code, TALKBACK_NOERR) << sound.toStdString();
    // Without an analysis there is nothing to read or release, so the caller gets empty lists.
    if (code != TALKBACK_NOERR)
        return result;
    int count = 0;
    EXPECT_EQ(TalkBackGetNumPhonemes(a, &count), TALKBACK_NOERR);
    for (int i = 0; i < count; ++i) {
        TalkBackResult::Timed p;
        EXPECT_EQ(TalkBackGetPhoneme(a, i, &p.phoneme, &p.start, &p.end), TALKBACK_NOERR);
        result.phonemes.push_back(p);
    }
    EXPECT_EQ(TalkBackGetNumWords(a, &count), TALKBACK_NOERR);
    for (int i = 0; i < count; ++i) {
        TalkBackResult::Timed w;
        char text[TALKBACK_WORD_TEXT_SIZE];
        EXPECT_EQ(TalkBackGetWord(a, i, text, &w.start, &w.end), TALKBACK_NOERR);
        w.text = text;
        result.words.push_back(w);
    }
    EXPECT_EQ(TalkBackGetNumSpeechTracks(a, &count), TALKBACK_NOERR);
    for (int t = 0; t < count; ++t)
        result.speech.push_back(readTrack(a, TALKBACK_SPEECH_TRACK, t));
    EXPECT_EQ(TalkBackGetNumGestureTracks(a, &count), TALKBACK_NOERR);
    for (int t = 0; t < count; ++t)
        result.gestures.push_back(readTrack(a, TALKBACK_GESTURE_TRACK, t));
    // Everything has been copied into result by now; the handle is not used after this.
    EXPECT_EQ(TalkBackReleaseAnalysis(&a), TALKBACK_NOERR);
    return result;
}
