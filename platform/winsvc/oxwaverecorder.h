#pragma once

#include "oxwinsvc_export.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The wave-audio recording device: open a new recording, record, stop, save
// it as a WAV file and close it, each command answering 0 or its own error
// code. A recording takes the desktop's default sound input, mono at
// RecordRate. When a sound file is named by setRecordSource or
// NUVORA_RECORD_SOURCE (tests), it is taken from that file instead, at the
// file's rate, for as long as the clock ran between record and stop. Saved
// files are 16-bit PCM WAV; a save that fails leaves no file.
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
        NoInputDevice = 0x107,
    };
    // Samples a second of a recording from the sound input.
    static constexpr int RecordRate = 22050;

    // Opens the "waveaudio" device with a new element; `device` gets its id.
    // NoInputDevice when there is neither a sound input nor a source file.
    static int open(int& device);
    static int record(int device);
    static int stop(int device);
    // Writes the recording to `path` (8-bit, as QFile::encodeName gives it) and waits.
    static int save(int device, const QByteArray& path);
    static int close(int device);
    // The loudness of what the input delivered last, 0 to 1 (0 for a
    // source file or an unknown device).
    static double level(int device);

    // The sound file recordings are fed from; empty falls back to the environment.
    static void setRecordSource(const QString& path);
    // Makes `command` fail from now on (tests); false restores it.
    static void setFailure(Command command, bool fail);
    // The clock in milliseconds; an empty function restores the steady clock.
    static void setClock(std::function<qint64()> clock);
};
