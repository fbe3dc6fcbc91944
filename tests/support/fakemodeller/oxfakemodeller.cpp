#include "oxfakemodeller.h"

#include "oxtesthelpers.h"

namespace oxtest {

FakeModeller::FakeModeller()
{
    process.start(QStringLiteral(NUVORA_TESTS_DIR "/fakemodeller"), QStringList());
    process.waitForStarted();
}

FakeModeller::~FakeModeller()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.write("exit\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(5000))
        kill();
}

QString FakeModeller::ask(const QString& command)
{
    process.write((command + '\n').toUtf8());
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

} // namespace oxtest
