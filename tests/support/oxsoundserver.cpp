/*
 * Runs a private PulseAudio process for audio tests. The constructor prepares a folder and
 * environment, starts the server and waits for its socket; only then does it point this process at
 * the server and report it as running. The destructor stops it again.
 */
#include "oxsoundserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <csignal>
#include <string>
#include <sys/prctl.h>

namespace oxtest {

// Runs in the child process before the server program starts, and asks the kernel to send SIGTERM
// when the parent dies.
void SoundServer::ServerProcess::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

SoundServer::SoundServer()
{
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString socket = runtime + QStringLiteral("/native");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its cookie, state and socket stay in the test's folder, for root too.
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
    // An inherited address must not lead the new server's process to another server.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--disallow-exit"), QStringLiteral("--use-pid-file=false"), QStringLiteral("--disable-shm=yes"),
         QStringLiteral("--log-target=stderr"), QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket, QStringLiteral("-L"),
         QStringLiteral("module-null-sink sink_name=nuvora_test norewinds=1 channels=1 rate=") + QString::number(SinkRate)});
    if (!m_server.waitForStarted(10000)) {
        m_error = QStringLiteral("pulseaudio does not start: ") + m_server.errorString();
        return;
    }
    QElapsedTimer waited;
    waited.start();
    // A started process is not yet ready for clients, so the socket is polled every 20 ms. The
    // wait ends when it appears, when the server exits or after ten seconds.
    while (!QFile::exists(socket) && m_server.state() == QProcess::Running && waited.elapsed() < 10000)
        QThread::msleep(20);
    if (!QFile::exists(socket)) {
        m_error = QStringLiteral("pulseaudio made no socket: ") + QString::fromLocal8Bit(m_server.readAll());
        return;
    }
    // Set only after success, so a failed start leaves this process's own environment unchanged.
    qputenv("PULSE_SERVER", QFile::encodeName(QStringLiteral("unix:") + socket));
    m_running = true;
}

SoundServer::~SoundServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // The server gets five seconds to end by itself before it is killed.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

void SoundServerEnvironment::expectRunning() const
{
    // The pointer is tested first, since it is null before SetUp and after TearDown.
    ASSERT_TRUE(m_server && m_server->isRunning()) << (m_server ? m_server->error().toStdString() : "no sound server");
}

} // namespace oxtest
