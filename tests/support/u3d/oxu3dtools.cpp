/*
 * Runs Python scripts as separate processes on U3D data and hands their JSON output to tests as Qt
 * values. Both script callers go through one helper, which records a test failure on a nonzero
 * exit code but still returns. The block helpers start no process: they search and list what an
 * earlier walk returned.
 */
#include "oxu3dtools.h"

#include "oxtesthelpers.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QJsonDocument runScript(const char* script, const QStringList& arguments)
{
    const oxtest::ProcessResult result = oxtest::runProgram(QStringLiteral("/usr/bin/python3"),
                                                            QStringList{QString::fromUtf8(script)} + arguments, {}, {}, 300000);
    // EXPECT does not stop the test, so parsing still runs; output that is not valid JSON gives a
    // null document, which callers turn into an empty array or object.
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    return QJsonDocument::fromJson(result.output.toUtf8());
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

QJsonArray oxtest::decodeU3DSections(const QByteArray& data, const QJsonArray& sections)
{
    // The folder is deleted on return, so the script must finish reading both files before then.
    QTemporaryDir folder;
    const QString dataPath = folder.filePath(QStringLiteral("data.bin"));
    const QString specPath = folder.filePath(QStringLiteral("sections.json"));
    EXPECT_TRUE(writeFile(dataPath, data) && writeFile(specPath, QJsonDocument(sections).toJson()));
    return runScript(U3D_DECODE_SCRIPT, {QStringLiteral("read"), dataPath, specPath}).array();
}

QJsonObject oxtest::walkU3DFile(const QString& path, const QString& imageFolder)
{
    QStringList arguments{path};
    if (!imageFolder.isEmpty())
        arguments << imageFolder;
    return runScript(U3D_WALK_SCRIPT, arguments).object();
}

namespace {

void collectBlocks(const QJsonArray& blocks, quint32 type, QJsonArray& found)
{
    for (const QJsonValue& value : blocks) {
        const QJsonObject block = value.toObject();
        // Read through double because a type such as 0xFFFFFF14 (4294967060) exceeds int, where
        // toInt() would give 0.
        if (quint32(block["type"].toDouble()) == type)
            found.append(block);
        // A parent lands before its nested blocks; a missing "nested" gives an empty array, ending
        // the recursion.
        collectBlocks(block["nested"].toArray(), type, found);
    }
}

} // namespace

QJsonArray oxtest::u3dBlocksOfType(const QJsonObject& walk, quint32 type)
{
    QJsonArray found;
    collectBlocks(walk["blocks"].toArray(), type, found);
    return found;
}

QStringList oxtest::u3dNames(const QJsonArray& blocks)
{
    QStringList names;
    for (const QJsonValue& block : blocks)
        names << block.toObject()["name"].toString();
    return names;
}
