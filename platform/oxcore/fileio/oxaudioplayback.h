#pragma once

#include "oxcore_export.h"

#include <QIODevice>
#include <QString>
#include <memory>

class QAudioOutput;

// One run of a sound file through the desktop's default audio output: the
// file's frames from a start frame on, read through libsndfile as 16-bit
// samples, at the file's rate times a play rate. Without an output device
// the run is silent and the program says so once.
class OXCORE_EXPORT OxAudioPlayback : public QIODevice {
    Q_OBJECT
public:
    explicit OxAudioPlayback(QObject* parent = nullptr);
    ~OxAudioPlayback() override;

    // Starts `path` `seconds` into the sound; false when the file cannot be
    // read or no output device takes the sound.
    bool start(const QString& path, double seconds, double rate);
    void stop();
    // Playing: started and not yet at the sound's end.
    bool isRunning() const;
    // How far into the sound the output has played, in seconds.
    double currentSeconds() const;

    // Whether the desktop has a default audio output.
    static bool hasOutputDevice();

Q_SIGNALS:
    // The output played the file's last frame.
    void finished();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 currentFrame() const;
    void watchEnd();

    struct Private;
    std::unique_ptr<Private> d;
};
