#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>

namespace oxtest {

// Drives the fake modeller program: one command out, its one-line answer back.
class FakeModeller {
public:
    FakeModeller();
    ~FakeModeller();
    // The answer to `command`, or "no answer" when none came within 10 s.
    QString ask(const QString& command);
    // Ends the program at once, as a crash would, without closing anything.
    void kill();

    // Links the program as "Tessaro.exe" into `installFolder` and writes the
    // local-machine registry file in `registryFolder` that names it; false
    // when either cannot be written.
    static bool installAsTessaro(const QString& installFolder, const QString& registryFolder);
    // What the launched program logged in `installFolder`, one object a line.
    static QList<QJsonObject> received(const QString& installFolder);

private:
    QProcess process;
};

} // namespace oxtest
