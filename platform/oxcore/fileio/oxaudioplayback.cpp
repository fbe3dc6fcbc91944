#include "oxaudioplayback.h"

#include "oxapp.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <cmath>
#include <cstring>
#include <sndfile.h>

namespace {

// How often the run looks whether the sound has ended.
constexpr int kWatchMs = 10;
// The output's buffer: short, so that what is heard keeps close to the
// position reported.
constexpr double kBufferSeconds = 0.06;

// Said once a run of the program: a desktop without sound stays without it.
void sayNoOutput()
{
    static bool said = false;
    if (said)
        return;
    said = true;
    const QString text = QStringLiteral("There is no audio output: sounds play silently.");
    if (oxApp)
        oxApp->warning(text);
    else
        qWarning("%s", qPrintable(text));
}

} // namespace

struct OxAudioPlayback::Private {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    qint64 startFrame = 0;
    double rate = 1.0;
    bool endRead = false;
    bool ended = false;
    // Wall time since the output began to sound: the output plays at the
    // wall clock's pace, and its own count moves in whole buffers.
    QElapsedTimer sounding;
    QTimer watch;
    std::unique_ptr<QAudioOutput> output;

    void closeFile()
    {
        if (file)
            sf_close(file);
        file = nullptr;
    }
};

OxAudioPlayback::OxAudioPlayback(QObject* parent) : QIODevice(parent), d(std::make_unique<Private>())
{
    d->watch.setInterval(kWatchMs);
    connect(&d->watch, &QTimer::timeout, this, &OxAudioPlayback::watchEnd);
}

OxAudioPlayback::~OxAudioPlayback()
{
    stop();
}

bool OxAudioPlayback::hasOutputDevice()
{
    return !QAudioDeviceInfo::defaultOutputDevice().isNull();
}

bool OxAudioPlayback::start(const QString& path, double seconds, double rate)
{
    stop();
    d->info = SF_INFO{};
    d->file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &d->info);
    if (!d->file || d->info.samplerate <= 0 || d->info.channels <= 0 || rate <= 0.0) {
        d->closeFile();
        return false;
    }
    d->startFrame = qBound<qint64>(0, qint64(std::llround(seconds * d->info.samplerate)), d->info.frames);
    sf_seek(d->file, d->startFrame, SEEK_SET);
    d->rate = rate;
    d->endRead = false;
    d->ended = false;
    d->sounding.invalidate();
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
    QAudioFormat format;
    // The play rate is the rate the samples are handed out at.
    format.setSampleRate(qMax(1, int(std::lround(d->info.samplerate * rate))));
    format.setChannelCount(d->info.channels);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    if (device.isNull() || !device.isFormatSupported(format)) {
        d->closeFile();
        sayNoOutput();
        return false;
    }
    open(QIODevice::ReadOnly);
    d->output = std::make_unique<QAudioOutput>(device, format);
    d->output->setBufferSize(int(format.bytesForDuration(qint64(kBufferSeconds * 1e6))));
    connect(d->output.get(), &QAudioOutput::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::ActiveState && !d->sounding.isValid())
            d->sounding.start();
    });
    d->output->start(this);
    if (d->output->error() != QAudio::NoError) {
        stop();
        sayNoOutput();
        return false;
    }
    d->watch.start();
    return true;
}

void OxAudioPlayback::stop()
{
    if (d->output) {
        d->startFrame = currentFrame();
        d->watch.stop();
        d->output->disconnect(this);
        d->output->stop();
        d->output.reset();
    }
    d->closeFile();
    if (isOpen())
        close();
}

bool OxAudioPlayback::isRunning() const
{
    return d->output != nullptr && !d->ended;
}

qint64 OxAudioPlayback::currentFrame() const
{
    if (!d->output || !d->sounding.isValid())
        return d->startFrame;
    const double played = d->sounding.nsecsElapsed() * 1e-9 * d->rate * d->info.samplerate;
    return qMin(d->startFrame + qint64(played), qint64(d->info.frames));
}

double OxAudioPlayback::currentSeconds() const
{
    return d->info.samplerate > 0 ? double(currentFrame()) / d->info.samplerate : 0.0;
}

// After the file's last frame the output gets silence, so that it plays out
// what it holds; the run ends once the last frame has sounded.
qint64 OxAudioPlayback::readData(char* data, qint64 maxSize)
{
    if (!d->file)
        return 0;
    const int frameBytes = int(sizeof(short)) * d->info.channels;
    const sf_count_t wanted = maxSize / frameBytes;
    sf_count_t frames = 0;
    if (!d->endRead)
        frames = qMax<sf_count_t>(0, sf_readf_short(d->file, reinterpret_cast<short*>(data), wanted));
    if (frames < wanted)
        d->endRead = true;
    std::memset(data + frames * frameBytes, 0, size_t((wanted - frames) * frameBytes));
    return wanted * frameBytes;
}

qint64 OxAudioPlayback::writeData(const char*, qint64)
{
    return -1;
}

// At the end the run reports it; the output itself stops a buffer later,
// when the last frame has left it.
void OxAudioPlayback::watchEnd()
{
    if (d->ended || !d->output || currentFrame() < d->info.frames)
        return;
    d->ended = true;
    d->watch.stop();
    QAudioOutput* output = d->output.get();
    QTimer::singleShot(int(2 * kBufferSeconds * 1000), this, [this, output] {
        if (d->output.get() == output && d->ended)
            stop();
    });
    emit finished();
}
