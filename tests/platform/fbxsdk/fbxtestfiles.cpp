/*
 * Builds a sample scene in a manager of its own, exports it with the chosen writer and reads files
 * back with the reader that fits their content. A writer index found in one manager's registry is
 * used with another, so it relies on managers registering their writers in the same order.
 */
#include "fbxtestfiles.h"

#include <QDateTime>
#include <QFile>

#include "fbxasciireader.h"
#include "fbxbinaryreader.h"
#include "fbxsamplescenes.h"
#include "kfbxexporter.h"
#include "kfbxscene.h"
#include "kfbxsdkmanager.h"
#include "kfbxtesthooks.h"

int FbxTestFiles::writerIndex(const QString& word)
{
    KFbxSdkManager* manager = KFbxSdkManager::create();
    int found = -1;
    // Stops at the first match; -1 means that no description contains the word.
    for (int i = 0; i < manager->getIOPluginRegistry()->getWriterFormatCount() && found < 0; ++i)
        if (manager->getIOPluginRegistry()->getWriterFormatDescription(i).contains(word))
            found = i;
    manager->destroy();
    return found;
}

bool FbxTestFiles::write(const FbxSampleScene& sample, const QString& path, int writer, const QString& imageFolder, bool embed)
{
    // A fixed clock keeps time stamps from differing between two exports of one scene.
    KFbxTestHooks::setClock(QDateTime(QDate(2026, 12, 29), QTime(10, 0), Qt::UTC));
    KFbxSdkManager* manager = KFbxSdkManager::create();
    KFbxScene* scene = KFbxScene::create(manager, "");
    sample.build(*manager, *scene, imageFolder);
    manager->getIOSettings()->setBoolProp(KFbxIOSettings::EmbeddedOption, embed);
    KFbxExporter* exporter = KFbxExporter::create(manager, "");
    // The result is kept so that the manager is destroyed and the clock reset after a failure too.
    const bool written = exporter->initialize(path, writer) && exporter->exportScene(scene);
    manager->destroy();
    KFbxTestHooks::reset();
    return written;
}

QByteArray FbxTestFiles::bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FbxRecord FbxTestFiles::read(const QString& path)
{
    const QByteArray content = bytes(path);
    return FbxBinaryReader::isBinary(content) ? FbxBinaryReader::read(content) : FbxAsciiReader::read(content);
}
