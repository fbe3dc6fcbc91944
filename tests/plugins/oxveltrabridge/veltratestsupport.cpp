/*
 * Checks the bridge's chunk format against a separate Python implementation, with temporary files
 * carrying the bytes between the two. One helper runs the script; the other two use it to parse
 * bytes into JSON or to produce the bytes of a named case.
 */
#include "veltratestsupport.h"

#include "oxtesthelpers.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veltratest {

QString runChunkScript(const QStringList& arguments)
{
    const oxtest::ProcessResult run =
        oxtest::runProgram(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(VELTRA_CHUNK_SCRIPT)} + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    return run.output;
}

QJsonArray parsedChunks(const QByteArray& bytes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("chunks.bin")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QJsonArray();
    // Closing flushes the buffered bytes to disk; without it the script could read a shortened
    // file.
    file.close();
    return QJsonDocument::fromJson(runChunkScript({QStringLiteral("read"), file.fileName()}).toUtf8()).array();
}

QByteArray incomingChunks(const QString& caseName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("incoming.bin"));
    runChunkScript({QStringLiteral("write"), caseName, path});
    QFile file(path);
    // If the script wrote nothing the result is empty, and the failure is already recorded by its
    // exit code.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace veltratest
