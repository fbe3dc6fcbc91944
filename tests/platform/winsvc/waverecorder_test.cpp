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
        OxWaveRecorder::setClock([this] { return m_now; });
        m_silence = m_dir.filePath(QStringLiteral("silence.wav"));
        SF_INFO write{};
        write.samplerate = 22050;
        write.channels = 1;
        write.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(QFile::encodeName(m_silence).constData(), SFM_WRITE, &write);
        ASSERT_NE(file, nullptr);
        sf_close(file);
        OxWaveRecorder::setRecordSource(m_silence);
    }
    void TearDown() override
    {
        OxWaveRecorder::setClock({});
        OxWaveRecorder::setRecordSource(QString());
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
        SF_INFO info{};
        SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
        EXPECT_NE(file, nullptr) << path.toStdString();
        if (file)
            sf_close(file);
        return info;
    }
    qint64 m_now = 1000;
    QTemporaryDir m_dir;
    QString m_silence;
};

TEST_F(WaveRecorderTest, AShortSourceIsPaddedToTheRecordingsLength)
{
    const QString path = m_dir.filePath(QStringLiteral("take.wav"));
    recordInto(path, 1500);
    const SF_INFO info = infoOf(path);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.samplerate, 22050);
    EXPECT_EQ(info.frames, 22050 * 3 / 2);
}

TEST_F(WaveRecorderTest, WithoutSourceOrSoundInputNothingOpens)
{
    OxWaveRecorder::setRecordSource(QString());
    int device = -1;
    EXPECT_EQ(OxWaveRecorder::open(device), OxWaveRecorder::NoInputDevice);
    EXPECT_EQ(device, -1);
}

TEST_F(WaveRecorderTest, RecordsTheSourceAtItsRateAndPadsWithSilence)
{
    const QString source = m_dir.filePath(QStringLiteral("tone.wav"));
    SF_INFO write{};
    write.samplerate = 8000;
    write.channels = 2;
    write.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    SNDFILE* file = sf_open(QFile::encodeName(source).constData(), SFM_WRITE, &write);
    ASSERT_NE(file, nullptr);
    QVector<short> tone(8000 * 2, 1000);
    sf_writef_short(file, tone.data(), 4000); // half a second
    sf_close(file);
    OxWaveRecorder::setRecordSource(source);

    const QString path = m_dir.filePath(QStringLiteral("fed.wav"));
    recordInto(path, 2000);
    SF_INFO info{};
    SNDFILE* read = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(info.samplerate, 8000);
    EXPECT_EQ(info.channels, 2);
    ASSERT_EQ(info.frames, 16000);
    QVector<short> samples(int(info.frames) * 2);
    sf_readf_short(read, samples.data(), info.frames);
    sf_close(read);
    EXPECT_EQ(samples.at(0), 1000);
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
        int results[OxWaveRecorder::CommandCount] = {OxWaveRecorder::open(device), OxWaveRecorder::record(device),
                                                     OxWaveRecorder::stop(device), OxWaveRecorder::save(device, path),
                                                     OxWaveRecorder::close(device)};
        EXPECT_EQ(results[c.command], c.code) << c.command;
        if (c.command != OxWaveRecorder::Open) {
            for (int other = 0; other < OxWaveRecorder::Close; ++other)
                if (other != c.command)
                    EXPECT_EQ(results[other], OxWaveRecorder::NoError) << c.command << " " << other;
        }
        OxWaveRecorder::setFailure(c.command, false);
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
    EXPECT_EQ(OxWaveRecorder::save(device, QFile::encodeName(m_dir.filePath(QStringLiteral("no/such/dir/a.wav")))),
              OxWaveRecorder::CannotSave);
    EXPECT_EQ(OxWaveRecorder::close(device), OxWaveRecorder::NoError);
}

} // namespace
