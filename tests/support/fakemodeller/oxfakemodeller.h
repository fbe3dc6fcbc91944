#pragma once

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

private:
    QProcess process;
};

} // namespace oxtest
