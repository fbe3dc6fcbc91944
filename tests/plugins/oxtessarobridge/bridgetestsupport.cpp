/*
 * Moves bridge records between the C++ side and a Python script so that the tests can check them
 * with an independent reader. An outgoing record is written by OxBridgeDataWriter into memory,
 * saved to a temporary file and returned as JSON by the script; an incoming one is made by the
 * script and read back as bytes. Further helpers import a small figure through the staged importer
 * plugin and let PIL decode an image. A failed step shows up as a null pointer, an empty result or
 * false, so callers should assert on what they get.
 */
#include "bridgetestsupport.h"

#include "oxapp.h"
#include "oxbridgedatawriter.h"
#include "oximagemgr.h"
#include "oximportmgr.h"
#include "oxnode.h"
#include "oxposerfigure.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bridgetest {

namespace {
const QString kPython = QStringLiteral("/usr/bin/python3");
} // namespace

OxSkeleton* importTestFigure(OxTestFolder& folder)
{
    // Both are static, so the plugin is loaded once per process. A failed load is remembered as
    // well, and later calls return null without trying again.
    static QString modulePath;
    static const bool loaded = oxtest::loadStagedPlugin(QStringLiteral("oxpz3importer.so"), &modulePath) != nullptr;
    if (!loaded)
        return nullptr;
    // The geometry is written before the import starts, under the same Runtime tree as the figure
    // file.
    folder.write(QStringLiteral("Runtime/Geometries/test/fig.obj"), oxtest::poserFigureObj());
    const QString cr2 = folder.write(QStringLiteral("Runtime/Libraries/Character/Test.cr2"), oxtest::poserFigureCr2());
    // The new skeleton is expected at the end of the scene's list, so the old count is its index:
    // with 2 skeletons before, the import must leave 3 and the new one is number 2. An import that
    // reports success but adds none or several counts as failed.
    const int before = oxScene->getNumSkeletons();
    if (oxApp->getImportMgr()->importFile(cr2) != 0 || oxScene->getNumSkeletons() != before + 1)
        return nullptr;
    return oxScene->getSkeleton(before);
}

QString runRecordScript(const QStringList& arguments, QString* error)
{
    const oxtest::ProcessResult run = oxtest::runProgram(kPython, QStringList{QStringLiteral(BRIDGE_RECORD_SCRIPT)} + arguments);
    // A failed script marks the test as failed but does not stop it. The output is returned
    // anyway, and callers that parse it end up with an empty result.
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    if (error)
        *error = run.error;
    return run.output;
}

QJsonObject parsedRecord(OxNode* node, int* size)
{
    OxBridgeDataWriter writer(node, QString());
    if (size)
        *size = writer.getSize();
    // Exactly as large as announced, so a writer that needs more than its own getSize() is caught
    // by the check below.
    QByteArray buffer(writer.getSize(), '\0');
    const int written = writer.write(buffer.data(), buffer.size());
    EXPECT_EQ(written, writer.getSize());
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("record.bin")));
    // A file that cannot be opened or is written short gives an empty object, which a caller sees
    // through isEmpty().
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.left(written)) != written)
        return QJsonObject();
    // Closing flushes the buffered bytes; without it the script could read an incomplete file.
    file.close();
    return QJsonDocument::fromJson(runRecordScript({QStringLiteral("read"), file.fileName()}).toUtf8()).object();
}

// The temporary folder goes away when this function returns, so the bytes are read into memory
// first. If the script wrote no file, the result is empty.
QByteArray incomingRecord(const QString& caseName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("incoming.bin"));
    runRecordScript({QStringLiteral("write"), caseName, path});
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool pillowDecodes(const QString& path)
{
    // Image.open() reads little more than the header, and load() forces the pixels to be decoded,
    // so a truncated file fails too.
    const oxtest::ProcessResult run =
        oxtest::runProgram(kPython, {QStringLiteral("-c"),
                                     QStringLiteral("import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
                                                    "im.load(); print(im.format)"),
                                     path});
    // The format is PIL's finding from the contents, so a PNG under a JPEG name is turned down.
    return run.exitCode == 0 && run.output.trimmed() == QLatin1String("JPEG");
}

} // namespace bridgetest
