#include "kfbxexporter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include "fbxasciiwriter.h"
#include "fbxbinarywriter.h"
#include "fbxdocumentbuilder.h"
#include "kfbxsdkmanager.h"
#include "kfbxtesthooks.h"

namespace {

// The version names and the numbers their files record.
const QStringList VERSION_NAMES = {"FBX 7.4", "FBX 7.3", "FBX 7.2", "FBX 7.1"};
const int VERSION_NUMBERS[] = {7400, 7300, 7200, 7100};

// The error number behind a file's message: Qt words a failure as the
// system does, while errno may have changed since.
int errorNumberOf(const QFileDevice& file)
{
    for (const int error : {ENOSPC, EDQUOT, ENOENT, ENOTDIR, EACCES, EPERM, EROFS})
        if (file.errorString().contains(qt_error_string(error)))
            return error;
    return 0;
}

// Why writing `path` failed: the causes a user can mend are named, others
// keep the file's own words.
QString writeFailure(const QString& path, int error, const QString& otherwise)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    QString cause;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        cause = QStringLiteral("not enough space on the disk");
        break;
    case ENOENT:
    case ENOTDIR:
        cause = QStringLiteral("the folder %1 does not exist").arg(folder);
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        cause = QStringLiteral("no permission to write in the folder %1").arg(folder);
        break;
    default:
        cause = otherwise;
    }
    return QStringLiteral("The file \"%1\" cannot be written: %2").arg(path, cause);
}

} // namespace

KFbxExporter* KFbxExporter::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxExporter(manager, name));
}

bool KFbxExporter::initialize(const QString& filePath, int writerIndex)
{
    initialised = false;
    KFbxIOPluginRegistry::Form form;
    if (!getManager()->getIOPluginRegistry()->writerForm(writerIndex, form)) {
        lastError = QStringLiteral("There is no writer with the index %1.").arg(writerIndex);
        return false;
    }
    if (KFbxTestHooks::initializeFails()) {
        lastError = QStringLiteral("The writer could not be prepared.");
        return false;
    }
    // Trying the write leaves no file behind: nothing is committed.
    QSaveFile probe(filePath);
    if (filePath.isEmpty() || QFileInfo(filePath).isDir() || !probe.open(QIODevice::WriteOnly)) {
        lastError = writeFailure(filePath, QFileInfo(filePath).isDir() ? 0 : errorNumberOf(probe), probe.errorString());
        return false;
    }
    probe.cancelWriting();
    path = filePath;
    writer = writerIndex;
    initialised = true;
    lastError.clear();
    return true;
}

QStringList KFbxExporter::getCurrentWritableVersions() const
{
    return VERSION_NAMES;
}

bool KFbxExporter::setFileExportVersion(const QString& newVersion, KFbxSceneRenamer::ERenamingMode mode)
{
    if (!VERSION_NAMES.contains(newVersion) || mode != KFbxSceneRenamer::None)
        return false;
    version = newVersion;
    return true;
}

bool KFbxExporter::exportScene(KFbxScene* scene)
{
    if (!initialised || !scene) {
        lastError = QStringLiteral("The exporter has no file to write.");
        return false;
    }
    KFbxIOPluginRegistry::Form form = KFbxIOPluginRegistry::Form::Ascii;
    getManager()->getIOPluginRegistry()->writerForm(writer, form);

    FbxDocumentBuilder::Settings settings;
    settings.version = VERSION_NUMBERS[VERSION_NAMES.indexOf(version)];
    settings.creationTime = KFbxTestHooks::now();
    settings.filePath = path;
    settings.embedMedia = form == KFbxIOPluginRegistry::Form::Binary &&
                          getManager()->getIOSettings()->getBoolProp(KFbxIOSettings::EmbeddedOption, false);
    const FbxRecord document = FbxDocumentBuilder(*scene, settings).build();
    const QByteArray bytes = form == KFbxIOPluginRegistry::Form::Binary ? FbxBinaryWriter::write(document, settings.version)
                                                                        : FbxAsciiWriter::write(document, settings.version);
    if (bytes.isEmpty()) {
        lastError = QStringLiteral("The scene is too large for the file format.");
        return false;
    }

    QSaveFile file(path);
    // Qt's commit does not see a write error that comes with the last flush
    // (a full disk) and would put the short file in place: flush first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || KFbxTestHooks::exportFails() ||
        !file.commit()) {
        // A short write without an error number is a full disk too.
        const int error = file.error() == QFileDevice::NoError ? ENOSPC : errorNumberOf(file);
        lastError = KFbxTestHooks::exportFails()
                        ? QStringLiteral("The file \"%1\" could not be written: the write was stopped").arg(path)
                        : writeFailure(path, error, file.errorString());
        file.cancelWriting();
        return false;
    }
    lastError.clear();
    return true;
}
