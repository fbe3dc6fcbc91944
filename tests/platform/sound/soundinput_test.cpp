// Recording from the sound server's monitor while a sound plays: the saved
// file holds what was played, loud enough to show, and the speech engine
// finds the spoken words in it where it finds them in the file played.
#include "soundtest.h"

#include "spokensample.h"
#include "talkbackrun.h"

#include "oxaudioclip.h"
#include "oxtesthelpers.h"
#include "oxwaverecorder.h"

#include <QFile>
#include <cmath>
#include <sndfile.h>

namespace {

// When the first loud sample sounds, in seconds.
double onset(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    EXPECT_NE(file, nullptr) << path.toStdString();
    if (!file)
        return -1.0;
    std::vector<float> samples(size_t(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > 0.05f)
            return double(i / size_t(info.channels)) / info.samplerate;
    return -1.0;
}

// The recorder on the sound input, no source file in its way.
class SoundInput : public SoundTest {
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        OxWaveRecorder::setRecordSource(QString());
    }
};

TEST_F(SoundInput, ARecordingOfSpeechPlayedHoldsItsWords)
{
    const std::string text = "The quick brown fox jumps over the lazy dog.";
    const SpokenSample spoken = SpokenSample::speak(m_folder.path(), QStringLiteral("spoken"), QString::fromStdString(text));
    OxAudioClip clip;
    ASSERT_EQ(clip.importFile(spoken.wav), OxAudioClip::Ok);

    int device = -1;
    ASSERT_EQ(OxWaveRecorder::open(device), OxWaveRecorder::NoError) << "the monitor is the default input";
    ASSERT_EQ(OxWaveRecorder::record(device), OxWaveRecorder::NoError);
    oxtest::waitUntil([] { return false; }, 200);
    clip.play();
    double loudest = 0.0;
    EXPECT_TRUE(oxtest::waitUntil(
        [&] {
            loudest = qMax(loudest, OxWaveRecorder::level(device));
            return !clip.isPlaying();
        },
        20000));
    oxtest::waitUntil([] { return false; }, 300);
    EXPECT_GT(loudest, 0.1) << "the level shows the speech while recording";
    ASSERT_EQ(OxWaveRecorder::stop(device), OxWaveRecorder::NoError);
    const QString recorded = m_folder.filePath(QStringLiteral("recorded.wav"));
    ASSERT_EQ(OxWaveRecorder::save(device, QFile::encodeName(recorded)), OxWaveRecorder::NoError);
    ASSERT_EQ(OxWaveRecorder::close(device), OxWaveRecorder::NoError);

    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(recorded).constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    sf_close(file);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, OxWaveRecorder::RecordRate);
    EXPECT_GE(info.frames / double(info.samplerate), spoken.duration) << "the whole speech is in the recording";

    // The speech sits in the recording from the moment it was played on.
    const double offset = onset(recorded) - onset(spoken.wav);
    ASSERT_GT(offset, 0.0);
    TalkBackRun run;
    const TalkBackResult original = run.analyse(spoken.wav, text);
    const TalkBackResult found = run.analyse(recorded, text);
    ASSERT_EQ(found.words.size(), original.words.size());
    for (size_t w = 0; w < found.words.size(); ++w) {
        EXPECT_EQ(found.words[w].text, original.words[w].text);
        // A machine too busy to feed the output in time delays what follows by a few frames.
        EXPECT_NEAR(found.words[w].start, original.words[w].start + offset, 0.1) << found.words[w].text;
    }
}

TEST_F(SoundInput, ARecordingNotSavedOrFailingLeavesNoFileAndTheDeviceClosed)
{
    const QString unwritable = m_folder.filePath(QStringLiteral("missing/take.wav"));
    const struct {
        const char* what;
        bool save;
    } cases[] = {{"cancelled", false}, {"failing", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int device = -1;
        ASSERT_EQ(OxWaveRecorder::open(device), OxWaveRecorder::NoError);
        ASSERT_EQ(OxWaveRecorder::record(device), OxWaveRecorder::NoError);
        oxtest::waitUntil([] { return false; }, 200);
        ASSERT_EQ(OxWaveRecorder::stop(device), OxWaveRecorder::NoError);
        if (c.save)
            EXPECT_EQ(OxWaveRecorder::save(device, QFile::encodeName(unwritable)), OxWaveRecorder::CannotSave);
        EXPECT_EQ(OxWaveRecorder::close(device), OxWaveRecorder::NoError);
        EXPECT_FALSE(QFile::exists(unwritable));
        EXPECT_EQ(OxWaveRecorder::record(device), OxWaveRecorder::InvalidDevice) << "the device is closed";
    }
}

} // namespace
