/*
 * Takes OxWaveRecorder through open, record, stop, save and close, and checks the codes it returns
 * and the WAV file that comes out. The recorder's clock, record source and failure switches are
 * static state, so the fixture sets the first two before a test and resets all three after it.
 * recordInto makes a whole recording by moving the clock by hand, without waiting, and the tests
 * then open the result with libsndfile. The length comes from the clock and the sample rate, not
 * from the source: missing samples become silence.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include "oxwaverecorder.h"

namespace {

// The recorder fed from a source file of silence, with a hand-moved clock
// and no failures, restored afterwards. No sound server answers this
// program, so the desktop has no sound input.
class WaveRecorderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qputenv("PULSE_SERVER", "unix:/nonexistent/nuvora-test-socket"); }
    void SetUp() override
    {
        // The lambda holds a pointer to this fixture, which dies after its test, so TearDown has
        // to replace the clock.
        OxWaveRecorder::setClock([this] { return m_now; });
        OxWaveRecorder::setRecordSource(writeSource("silence.wav", 22050, 1, SF_FORMAT_PCM_16, {}));
    }
    // A source file of `samples` (interleaved) in `encoding`.
    QString writeSource(const char* name, int rate, int channels, int encoding, const QVector<short>& samples)
    {
        const QString path = m_dir.filePath(QLatin1String(name));
        SF_INFO write{};
        write.samplerate = rate;
        write.channels = channels;
        write.format = SF_FORMAT_WAV | encoding;
        SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &write);
        EXPECT_NE(file, nullptr) << name;
        if (file) {
            // sf_writef_short counts frames, not samples: 8000 interleaved stereo values are 4000
            // frames. An empty vector gives a file with a header and no frames.
            sf_writef_short(file, samples.data(), samples.size() / channels);
            sf_close(file);
        }
        return path;
    }
    void TearDown() override
    {
        OxWaveRecorder::setClock({});
        OxWaveRecorder::setRecordSource(QString());
        // A test that stops at a failed assertion may leave a switch on; clearing them all keeps
        // it from the next test.
        for (int command = 0; command < OxWaveRecorder::CommandCount; ++command)
            OxWaveRecorder::setFailure(OxWaveRecorder::Command(command), false);
    }
    // Records for `ms` of clock time into `path`.
    void recordInto(const QString& path, qint64 ms)
    {
        int device = -1;
        ASSERT_EQ(OxWaveRecorder::open(device), OxWaveRecorder::NoError);
        ASSERT_EQ(OxWaveRecorder::record(device), OxWaveRecorder::NoError);
        m_now += ms;
        ASSERT_EQ(OxWaveRecorder::stop(device), OxWaveRecorder::NoError);
        ASSERT_EQ(OxWaveRecorder::save(device, QFile::encodeName(path)), OxWaveRecorder::NoError);
        ASSERT_EQ(OxWaveRecorder::close(device), OxWaveRecorder::NoError);
    }
    static SF_INFO infoOf(const QString& path)
    {
        // libsndfile wants the format field zero when it opens a file for reading.
        SF_INFO info{};
        SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        EXPECT_NE(file, nullptr) << path.toStdString();
        if (file)
            sf_close(file);
        return info;
    }
    qint64 m_now = 1000;
    QTemporaryDir m_dir;
};

TEST_F(WaveRecorderTest, AShortSourceIsPaddedToTheRecordingsLength)
{
    const QString path = m_dir.filePath(QStringLiteral("take.wav"));
    recordInto(path, 1500);
    const SF_INFO info = infoOf(path);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.samplerate, 22050);
    // The source has no frames at all, so all 33075 frames (1.5 s at 22050 Hz) are padding.
    EXPECT_EQ(info.frames, 22050 * 3 / 2);
}

TEST_F(WaveRecorderTest, WithoutSourceOrSoundInputNothingOpens)
{
    OxWaveRecorder::setRecordSource(QString());
    int device = -1;
    EXPECT_EQ(OxWaveRecorder::open(device), OxWaveRecorder::NoInputDevice);
    // A failed open leaves the caller's handle as it was.
    EXPECT_EQ(device, -1);
}

TEST_F(WaveRecorderTest, RecordsTheSourceAtItsRateAndPadsWithSilence)
{
    // Half a second of stereo at 8 kHz.
    OxWaveRecorder::setRecordSource(writeSource("tone.wav", 8000, 2, SF_FORMAT_PCM_24, QVector<short>(4000 * 2, 1000)));

    const QString path = m_dir.filePath(QStringLiteral("fed.wav"));
    recordInto(path, 2000);
    SF_INFO info{};
    SNDFILE* read = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(info.samplerate, 8000);
    EXPECT_EQ(info.channels, 2);
    // Two seconds at 8000 Hz; the source fills only the first 4000 frames.
    ASSERT_EQ(info.frames, 16000);
    QVector<short> samples(int(info.frames) * 2);
    sf_readf_short(read, samples.data(), info.frames);
    sf_close(read);
    EXPECT_EQ(samples.at(0), 1000);
    // Index 7999 is the second channel of the last source frame, and index 8000 is the first
    // padded sample.
    EXPECT_EQ(samples.at(3999 * 2 + 1), 1000);
    EXPECT_EQ(samples.at(4000 * 2), 0);
}

TEST_F(WaveRecorderTest, EachCommandFailsWithItsOwnCode)
{
    const struct {
        OxWaveRecorder::Command command;
        int code;
    } cases[] = {
        {OxWaveRecorder::Open, OxWaveRecorder::CannotOpenDevice}, {OxWaveRecorder::Record, OxWaveRecorder::CannotRecord},
        {OxWaveRecorder::Stop, OxWaveRecorder::CannotStop},       {OxWaveRecorder::Save, OxWaveRecorder::CannotSave},
        {OxWaveRecorder::Close, OxWaveRecorder::CannotClose},
    };
    const QByteArray path = QFile::encodeName(m_dir.filePath(QStringLiteral("x.wav")));
    for (const auto& c : cases) {
        OxWaveRecorder::setFailure(c.command, true);
        int device = -1;
        // A braced list is evaluated from left to right, so open fills in the device before record
        // and the rest read it.
        int results[OxWaveRecorder::CommandCount] = {OxWaveRecorder::open(device), OxWaveRecorder::record(device),
                                                     OxWaveRecorder::stop(device), OxWaveRecorder::save(device, path),
                                                     OxWaveRecorder::close(device)};
        EXPECT_EQ(results[c.command], c.code) << c.command;
        // After a failed open there is no device to work on, so the other results are not
        // compared.
        if (c.command != OxWaveRecorder::Open) {
            for (int other = 0; other < OxWaveRecorder::Close; ++other)
                if (other != c.command)
                    EXPECT_EQ(results[other], OxWaveRecorder::NoError) << c.command << " " << other;
        }
        OxWaveRecorder::setFailure(c.command, false);
        // A close that fails keeps the device open, so it has to be closed again once the failure
        // is off.
        if (c.command == OxWaveRecorder::Close)
            EXPECT_EQ(OxWaveRecorder::close(device), OxWaveRecorder::NoError);
        EXPECT_EQ(OxWaveRecorder::record(device), OxWaveRecorder::InvalidDevice) << "device left open " << c.command;
    }
    EXPECT_EQ(OxWaveRecorder::save(12345, path), OxWaveRecorder::InvalidDevice);
}

TEST_F(WaveRecorderTest, AnUnwritablePathFailsTheSave)
{
    int device = -1;
    ASSERT_EQ(OxWaveRecorder::open(device), OxWaveRecorder::NoError);
    // The directory does not exist. The failed save still leaves the device open for close.
    EXPECT_EQ(OxWaveRecorder::save(device, QFile::encodeName(m_dir.filePath(QStringLiteral("no/such/dir/a.wav")))),
              OxWaveRecorder::CannotSave);
    EXPECT_EQ(OxWaveRecorder::close(device), OxWaveRecorder::NoError);
}

} // namespace
