#include "oxwaverecorder.h"

#include <QFile>
#include <QMap>
#include <QMutex>
#include <QVector>
#include <chrono>
#include <sndfile.h>

namespace {

struct Recording {
    qint64 startMs = -1;
    qint64 lengthMs = 0;
    bool recording = false;
};

struct RecorderState {
    QMutex mutex;
    QMap<int, Recording> devices;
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

// The recording: `lengthMs` of the source's frames at its rate, silence after
// its end; silence alone at SilenceRate without a readable source.
QVector<short> recordedSamples(const QString& source, qint64 lengthMs, int& rate, int& channels)
{
    rate = OxWaveRecorder::SilenceRate;
    channels = 1;
    SF_INFO info{};
    SNDFILE* file = source.isEmpty() ? nullptr : sf_open(QFile::encodeName(source).constData(), SFM_READ, &info);
    if (file) {
        rate = info.samplerate;
        channels = info.channels;
    }
    const sf_count_t frames = sf_count_t(lengthMs) * rate / 1000;
    QVector<short> samples(int(frames * channels), 0);
    if (file) {
        sf_readf_short(file, samples.data(), frames);
        sf_close(file);
    }
    return samples;
}

bool writeWave(const QByteArray& path, qint64 lengthMs, const QString& source)
{
    SF_INFO info{};
    const QVector<short> samples = recordedSamples(source, lengthMs, info.samplerate, info.channels);
    const sf_count_t frames = samples.size() / info.channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    return sf_close(file) == 0 && written;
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
    return run(recorder, recorder.devices[device]) ? OxWaveRecorder::NoError : error;
}

} // namespace

int OxWaveRecorder::open(int& device)
{
    RecorderState& recorder = state();
    QMutexLocker lock(&recorder.mutex);
    if (recorder.failing[Open])
        return CannotOpenDevice;
    device = recorder.nextDevice++;
    recorder.devices.insert(device, Recording());
    return NoError;
}

int OxWaveRecorder::record(int device)
{
    return onDevice(device, Record, CannotRecord, [](RecorderState& recorder, Recording& recording) {
        recording.startMs = now(recorder);
        recording.recording = true;
        return true;
    });
}

int OxWaveRecorder::stop(int device)
{
    return onDevice(device, Stop, CannotStop, [](RecorderState& recorder, Recording& recording) {
        if (recording.recording)
            recording.lengthMs += qMax<qint64>(0, now(recorder) - recording.startMs);
        recording.recording = false;
        return true;
    });
}

int OxWaveRecorder::save(int device, const QByteArray& path)
{
    return onDevice(device, Save, CannotSave, [&path](RecorderState& recorder, Recording& recording) {
        return !path.isEmpty() && writeWave(path, recording.lengthMs, sourcePath(recorder));
    });
}

int OxWaveRecorder::close(int device)
{
    return onDevice(device, Close, CannotClose, [device](RecorderState& recorder, Recording&) {
        recorder.devices.remove(device);
        return true;
    });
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
