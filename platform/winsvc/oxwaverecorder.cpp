#include "oxwaverecorder.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QVector>
#include <chrono>
#include <cstring>
#include <memory>
#include <sndfile.h>

namespace {

// One open device: from a source file, a length of clock time; from the
// sound input, the samples it delivered.
struct Recording {
    qint64 startMs = -1;
    qint64 lengthMs = 0;
    bool recording = false;
    bool live = false;
    std::unique_ptr<QAudioInput> input;
    QIODevice* stream = nullptr;
    QMetaObject::Connection arrivals;
    QByteArray captured;
    double level = 0.0;
};

struct RecorderState {
    // Recursive: stopping or starting the input runs the event loop, where
    // arrivals and level reads come back in on the same thread.
    QRecursiveMutex mutex;
    QMap<int, std::shared_ptr<Recording>> devices;
    int nextDevice = 1;
    QString source;
    bool failing[OxWaveRecorder::CommandCount] = {};
    std::function<qint64()> clock;
};

RecorderState& state()
{
    static RecorderState recorder;
    return recorder;
}

qint64 now(const RecorderState& recorder)
{
    if (recorder.clock)
        return recorder.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QString sourcePath(const RecorderState& recorder)
{
    if (!recorder.source.isEmpty())
        return recorder.source;
    return QFile::decodeName(qgetenv("NUVORA_RECORD_SOURCE"));
}

QAudioFormat inputFormat()
{
    QAudioFormat format;
    format.setSampleRate(OxWaveRecorder::RecordRate);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return format;
}

bool hasInputDevice()
{
    const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
    return !device.isNull() && device.isFormatSupported(inputFormat());
}

// `lengthMs` of the source's frames at its rate, silence after its end.
QVector<short> sourceSamples(const QString& source, qint64 lengthMs, SF_INFO& format)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(source).constData(), SFM_READ, &info);
    format.samplerate = file ? info.samplerate : OxWaveRecorder::RecordRate;
    format.channels = file ? info.channels : 1;
    const sf_count_t frames = sf_count_t(lengthMs) * format.samplerate / 1000;
    QVector<short> samples(int(frames * format.channels), 0);
    if (file) {
        sf_readf_short(file, samples.data(), frames);
        sf_close(file);
    }
    return samples;
}

QVector<short> capturedSamples(const Recording& recording, SF_INFO& format)
{
    format.samplerate = OxWaveRecorder::RecordRate;
    format.channels = 1;
    QVector<short> samples(recording.captured.size() / int(sizeof(short)));
    std::memcpy(samples.data(), recording.captured.constData(), size_t(samples.size()) * sizeof(short));
    return samples;
}

bool writeWave(const QByteArray& path, const QVector<short>& samples, SF_INFO info)
{
    const sf_count_t frames = samples.size() / info.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    if (sf_close(file) == 0 && written)
        return true;
    QFile::remove(QFile::decodeName(path));
    return false;
}

// Takes what the input delivered since the last call and measures it.
void takeArrivals(Recording& recording)
{
    if (!recording.stream)
        return;
    const QByteArray arrived = recording.stream->readAll();
    recording.captured += arrived;
    const auto* samples = reinterpret_cast<const short*>(arrived.constData());
    int peak = 0;
    for (int i = 0; i < arrived.size() / int(sizeof(short)); ++i)
        peak = qMax(peak, qAbs(int(samples[i])));
    if (!arrived.isEmpty())
        recording.level = peak / 32768.0;
}

bool startInput(Recording& recording)
{
    recording.input = std::make_unique<QAudioInput>(QAudioDeviceInfo::defaultInputDevice(), inputFormat());
    recording.stream = recording.input->start();
    if (!recording.stream || recording.input->error() != QAudio::NoError) {
        recording.input.reset();
        recording.stream = nullptr;
        return false;
    }
    Recording* target = &recording;
    recording.arrivals = QObject::connect(recording.stream, &QIODevice::readyRead, [target] {
        QMutexLocker lock(&state().mutex);
        takeArrivals(*target);
    });
    return true;
}

// The recording is complete before the input stops: what stopping runs on
// the event loop then finds a recording without input.
void stopInput(Recording& recording)
{
    if (!recording.input)
        return;
    takeArrivals(recording);
    QObject::disconnect(recording.arrivals);
    recording.stream = nullptr;
    recording.level = 0.0;
    const std::unique_ptr<QAudioInput> input = std::move(recording.input);
    input->stop();
}

// Runs `command` on an open device: InvalidDevice for any other id, `error`
// when the command is made to fail or `run` answers false.
template <class Run> int onDevice(int device, OxWaveRecorder::Command command, int error, Run run)
{
    RecorderState& recorder = state();
    QMutexLocker lock(&recorder.mutex);
    if (!recorder.devices.contains(device))
        return OxWaveRecorder::InvalidDevice;
    if (recorder.failing[command])
        return error;
    return run(recorder, *recorder.devices[device]) ? OxWaveRecorder::NoError : error;
}

} // namespace

int OxWaveRecorder::open(int& device)
{
    RecorderState& recorder = state();
    QMutexLocker lock(&recorder.mutex);
    if (recorder.failing[Open])
        return CannotOpenDevice;
    auto recording = std::make_shared<Recording>();
    recording->live = sourcePath(recorder).isEmpty();
    if (recording->live && !hasInputDevice())
        return NoInputDevice;
    device = recorder.nextDevice++;
    recorder.devices.insert(device, recording);
    return NoError;
}

int OxWaveRecorder::record(int device)
{
    return onDevice(device, Record, CannotRecord, [](RecorderState& recorder, Recording& recording) {
        if (recording.live && !recording.input && !startInput(recording))
            return false;
        recording.startMs = now(recorder);
        recording.recording = true;
        return true;
    });
}

int OxWaveRecorder::stop(int device)
{
    return onDevice(device, Stop, CannotStop, [](RecorderState& recorder, Recording& recording) {
        stopInput(recording);
        if (recording.recording)
            recording.lengthMs += qMax<qint64>(0, now(recorder) - recording.startMs);
        recording.recording = false;
        return true;
    });
}

int OxWaveRecorder::save(int device, const QByteArray& path)
{
    return onDevice(device, Save, CannotSave, [&path](RecorderState& recorder, Recording& recording) {
        if (path.isEmpty())
            return false;
        SF_INFO format{};
        const QVector<short> samples =
            recording.live ? capturedSamples(recording, format) : sourceSamples(sourcePath(recorder), recording.lengthMs, format);
        return writeWave(path, samples, format);
    });
}

int OxWaveRecorder::close(int device)
{
    return onDevice(device, Close, CannotClose, [device](RecorderState& recorder, Recording& recording) {
        stopInput(recording);
        recorder.devices.remove(device);
        return true;
    });
}

double OxWaveRecorder::level(int device)
{
    QMutexLocker lock(&state().mutex);
    const auto found = state().devices.constFind(device);
    return found == state().devices.constEnd() ? 0.0 : (*found)->level;
}

void OxWaveRecorder::setRecordSource(const QString& path)
{
    QMutexLocker lock(&state().mutex);
    state().source = path;
}

void OxWaveRecorder::setFailure(Command command, bool fail)
{
    QMutexLocker lock(&state().mutex);
    state().failing[command] = fail;
}

void OxWaveRecorder::setClock(std::function<qint64()> clock)
{
    QMutexLocker lock(&state().mutex);
    state().clock = std::move(clock);
}
