#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace oxtest {

// Sets up and reads the fake Veltra application (tests/support/fakeveltra).
class FakeVeltra {
public:
    // The program itself.
    static QString program();
    // Links the program as "Veltra.exe" into `installFolder`, writes a
    // "vtcoreutil.exe" there that prints `version`, and the current-user
    // registry file in `registryFolder` that names the folder.
    static bool install(const QString& installFolder, const QString& registryFolder, const QByteArray& version = "117506121");
    // Replaces "vtcoreutil.exe" by a shell script of `body`.
    static bool writeUtility(const QString& installFolder, const QByteArray& body);
    // Appends a command for the running program (fakeveltrapeer.h).
    static bool command(const QString& installFolder, const QString& line);
    // What the program logged in `installFolder`, one object a line.
    static QList<QJsonObject> received(const QString& installFolder);
    // How the launched program was started, one object a launch.
    static QList<QJsonObject> launches(const QString& installFolder);
};

} // namespace oxtest
