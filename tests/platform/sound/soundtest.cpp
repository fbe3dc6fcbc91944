/*
 * Prepares the sound server for the sound tests, records what is played on it and measures how
 * well a recording fits the samples sent. MonitorCapture opens Qt's default input, which
 * SoundTest::SetUp checks first. Its bytes arrive through the event loop, so a test has to keep
 * events running while it listens.
 */
#include "soundtest.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QCoreApplication>
#include <QFile>
#include <cmath>
#include <cstring>
#include <sndfile.h>

namespace {

// Registered during static initialisation, before the tests run. GoogleTest owns the environment
// and deletes it, so this pointer must not be deleted.
oxtest::SoundServerEnvironment* const g_sound =
    static_cast<oxtest::SoundServerEnvironment*>(::testing::AddGlobalTestEnvironment(new oxtest::SoundServerEnvironment));

} // namespace

void SoundTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    g_sound->expectRunning();
    // A fatal failure inside expectRunning() would not end this function by itself.
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(QAudioDeviceInfo::defaultOutputDevice().isNull()) << "Qt's audio sees no output on the server";
    ASSERT_FALSE(QAudioDeviceInfo::defaultInputDevice().isNull()) << "Qt's audio sees no input on the server";
}

MonitorCapture::MonitorCapture(int rate)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    m_input = std::make_unique<QAudioInput>(QAudioDeviceInfo::defaultInputDevice(), format);
    m_stream = m_input->start();
    EXPECT_NE(m_stream, nullptr);
    // Read as it arrives: the input drops what waits too long.
    if (m_stream)
        QObject::connect(m_stream, &QIODevice::readyRead, [this] { m_heard += m_stream->readAll(); });
}

MonitorCapture::~MonitorCapture()
{
    // Stops the input before the members go: m_heard is destroyed ahead of m_input, and the
    // readyRead handler appends to it.
    m_input->stop();
}

std::vector<float> MonitorCapture::samples()
{
    QCoreApplication::processEvents();
    if (m_stream)
        m_heard += m_stream->readAll();
    // The division drops an odd last byte: 5 bytes give 2 samples.
    std::vector<float> out(size_t(m_heard.size()) / sizeof(short));
    const auto* raw = reinterpret_cast<const short*>(m_heard.constData());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = raw[i] / 32768.0f;
    return out;
}

void writeMonoWave(const QString& path, const std::vector<float>& samples, int rate)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path.toStdString();
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
}

double energy(const float* samples, size_t count)
{
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i)
        sum += double(samples[i]) * samples[i];
    return sum;
}

Match bestMatch(const std::vector<float>& heard, const std::vector<float>& played)
{
    Match best;
    const double playedEnergy = energy(played.data(), played.size());
    // Too short a recording or a silent pattern gives lag -1 and correlation 0, and the division
    // below never sees a zero energy.
    if (heard.size() < played.size() || playedEnergy <= 0.0)
        return best;
    // Running sums, so that the energy of any window is one subtraction. For 1, 2, 3 they are 0,
    // 1, 5, 14, and the window of two at lag 1 has 14 - 1 = 13.
    std::vector<double> squares(heard.size() + 1, 0.0);
    for (size_t i = 0; i < heard.size(); ++i)
        squares[i + 1] = squares[i] + double(heard[i]) * heard[i];
    for (size_t lag = 0; lag + played.size() <= heard.size(); ++lag) {
        double product = 0.0;
        for (size_t i = 0; i < played.size(); ++i)
            product += double(heard[lag + i]) * played[i];
        const double heardEnergy = squares[lag + played.size()] - squares[lag];
        const double correlation = heardEnergy > 0.0 ? product / std::sqrt(heardEnergy * playedEnergy) : 0.0;
        // Of equally good lags the first wins; if none correlates above 0, the lag stays -1.
        if (correlation > best.correlation) {
            best.correlation = correlation;
            best.lag = int(lag);
        }
    }
    return best;
}
