#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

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
    // Ends with the test program, even one killed: no server outlives it.
    class ServerProcess : public QProcess {
    protected:
        void setupChildProcess() override;
    };

    QTemporaryDir m_folder;
    ServerProcess m_server;
    bool m_running = false;
    QString m_error;
};

// One sound server for a whole test program (Qt's audio keeps to the first
// server it meets), from before the first test to after the last: register
// it with AddGlobalTestEnvironment at static initialisation.
class SoundServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_server = std::make_unique<SoundServer>(); }
    void TearDown() override { m_server.reset(); }
    // Fails the calling test when the server is not up.
    void expectRunning() const;

private:
    std::unique_ptr<SoundServer> m_server;
};

} // namespace oxtest
