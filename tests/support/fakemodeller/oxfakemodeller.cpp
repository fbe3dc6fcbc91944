/*
 * Runs the helper program as a child process and talks to it through its standard input and
 * output, one line each way. The static functions only prepare or read an install folder and need
 * no running process.
 */
#include "oxfakemodeller.h"

#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>

namespace oxtest {

FakeModeller::FakeModeller()
{
    process.start(QStringLiteral(NUVORA_TESTS_DIR "/fakemodeller"), QStringList());
    process.waitForStarted();
}

FakeModeller::~FakeModeller()
{
    // There is nothing left to end when kill was called before.
    if (process.state() == QProcess::NotRunning)
        return;
    // The program is first asked to leave and then sees the end of its input; if it still runs
    // after 5 seconds it is killed.
    process.write("exit\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(5000))
        kill();
}

QString FakeModeller::ask(const QString& command)
{
    process.write((command + '\n').toUtf8());
    // An answer may arrive in pieces, so this waits for a whole line; the 10 seconds start again
    // with each piece.
    while (!process.canReadLine())
        if (!process.waitForReadyRead(10000))
            return QStringLiteral("no answer");
    return QString::fromUtf8(process.readLine()).trimmed();
}

void FakeModeller::kill()
{
    process.kill();
    process.waitForFinished(5000);
}

bool FakeModeller::installAsTessaro(const QString& installFolder, const QString& registryFolder)
{
    const QString program = QDir(installFolder).filePath(QStringLiteral("Tessaro.exe"));
    // QFile::link does not replace an existing file, so a link from an earlier install has to go
    // first.
    QFile::remove(program);
    if (!QDir().mkpath(installFolder) || !QDir().mkpath(registryFolder) ||
        !QFile::link(QStringLiteral(NUVORA_TESTS_DIR "/fakemodeller"), program))
        return false;
    QFile registry(QDir(registryFolder).filePath(QStringLiteral("HKEY_LOCAL_MACHINE.ini")));
    if (!registry.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    registry.write("[SOFTWARE\\Oxa\\Tessaro]\nInstallPath=" + QDir(installFolder).absolutePath().toLocal8Bit() + "\n");
    return true;
}

QList<QJsonObject> FakeModeller::received(const QString& installFolder)
{
    return readJsonLines(QDir(installFolder).filePath(QStringLiteral("received.jsonl")));
}

} // namespace oxtest
