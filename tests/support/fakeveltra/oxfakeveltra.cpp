/*
 * Prepares an install folder in which the fake program passes for the real one, and exchanges text
 * files with it while it runs. Commands go out as lines added to one file, and answers come back
 * as JSON lines in others, so no process handle is needed.
 */
#include "oxfakeveltra.h"

#include "oxtesthelpers.h"

#include <QDir>
#include <QFile>

namespace oxtest {

QString FakeVeltra::program()
{
    return QStringLiteral(NUVORA_TESTS_DIR "/fakeveltra");
}

bool FakeVeltra::install(const QString& installFolder, const QString& registryFolder, const QByteArray& version)
{
    const QString launched = QDir(installFolder).filePath(QStringLiteral("Veltra.exe"));
    // QFile::link fails when the name is taken, so an earlier link is removed first.
    QFile::remove(launched);
    // `version` stands between single quotes in the script and must not contain one itself; as an
    // argument of %s it may hold percent signs.
    if (!QDir().mkpath(installFolder) || !QDir().mkpath(registryFolder) || !QFile::link(program(), launched) ||
        !writeUtility(installFolder, "printf '%s' '" + version + "'\n"))
        return false;
    QFile registry(QDir(registryFolder).filePath(QStringLiteral("HKEY_CURRENT_USER.ini")));
    if (!registry.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    registry.write("[SOFTWARE\\Oxa\\Veltra7]\nInstallPath=" + QDir(installFolder).absolutePath().toLocal8Bit() + "\n");
    return true;
}

bool FakeVeltra::writeUtility(const QString& installFolder, const QByteArray& body)
{
    QFile utility(QDir(installFolder).filePath(QStringLiteral("vtcoreutil.exe")));
    if (!utility.open(QIODevice::WriteOnly | QIODevice::Truncate) || utility.write("#!/bin/sh\n" + body) < 0)
        return false;
    // Closed first, so that the script is fully written and no longer open for writing when it
    // gets its execute permission and is run.
    utility.close();
    return utility.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool FakeVeltra::command(const QString& installFolder, const QString& line)
{
    QFile commands(QDir(installFolder).filePath(QStringLiteral("commands.txt")));
    // Earlier lines must stay, because the running program counts the lines it has done; Append
    // also creates the file for the first command.
    return commands.open(QIODevice::Append) && commands.write((line + '\n').toUtf8()) > 0;
}

QList<QJsonObject> FakeVeltra::received(const QString& installFolder)
{
    return readJsonLines(QDir(installFolder).filePath(QStringLiteral("received.jsonl")));
}

QList<QJsonObject> FakeVeltra::launches(const QString& installFolder)
{
    return readJsonLines(QDir(installFolder).filePath(QStringLiteral("launched.jsonl")));
}

} // namespace oxtest
