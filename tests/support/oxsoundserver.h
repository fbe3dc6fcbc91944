#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace oxtest {

// A sound server of the test's own: PulseAudio on a private runtime folder
// with one null sink (mono at SinkRate), which is the default output, and its
// monitor, the default input, so what is played can be recorded back. The
// sink never rewinds: its monitor would miss the rewound start of a sound. PULSE_SERVER points
// this process at it; it must start before the first use of Qt's audio in
// the process. Ended by the destructor.
class SoundServer {
public:
    static constexpr int SinkRate = 16000;

    SoundServer();
    ~SoundServer();

    // False, with the reason in error(), when the server did not come up.
    bool isRunning() const { return m_running; }
    QString error() const { return m_error; }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    bool m_running = false;
    QString m_error;
};

} // namespace oxtest
