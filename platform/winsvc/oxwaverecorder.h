#pragma once

#include "oxwinsvc_export.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The wave-audio recording device: open a new recording, record, stop, save
// it as a WAV file and close it, each command answering 0 or its own error
// code. There is no sound input here: a recording takes its samples from a
// sound file named by setRecordSource or NUVORA_RECORD_SOURCE (silence when
// neither names one) and lasts as long as the clock ran between record and
// stop. Saved files are 16-bit PCM WAV.
class OXWINSVC_EXPORT OxWaveRecorder {
public:
    enum Command { Open, Record, Stop, Save, Close, CommandCount };
    enum Error : int {
        NoError = 0,
        CannotOpenDevice = 0x101,
        CannotRecord = 0x102,
        CannotStop = 0x103,
        CannotSave = 0x104,
        CannotClose = 0x105,
        InvalidDevice = 0x106,
    };
    // Samples a second of a silent recording.
    static constexpr int SilenceRate = 22050;

    // Opens the "waveaudio" device with a new element; `device` gets its id.
    static int open(int& device);
    static int record(int device);
    static int stop(int device);
    // Writes the recording to `path` (8-bit, as QFile::encodeName gives it) and waits.
    static int save(int device, const QByteArray& path);
    static int close(int device);

    // The sound file recordings are fed from; empty falls back to the environment.
    static void setRecordSource(const QString& path);
    // Makes `command` fail from now on (tests); false restores it.
    static void setFailure(Command command, bool fail);
    // The clock in milliseconds; an empty function restores the steady clock.
    static void setClock(std::function<qint64()> clock);
};
