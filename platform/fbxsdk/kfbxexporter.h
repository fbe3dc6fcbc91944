#pragma once

#include <QString>
#include <QStringList>

#include "kfbxobject.h"
#include "kfbxscenerenamer.h"

class KFbxScene;

// Writes a scene to a file with one of the registry's writers. The file is
// written whole or not at all: a failed export leaves a file that was
// there before as it was. The binary writer embeds the texture images when
// the stream option "Export|AdvOptGrp|Fbx|EMBEDDED" is set; the text
// writer never does.
class FBXSDK_EXPORT KFbxExporter : public KFbxObject {
public:
    static KFbxExporter* create(KFbxSdkManager* manager, const QString& name);

    // Chooses the writer (-1 for the registry's first) and the file. Fails,
    // with a readable last error, for an unknown writer or a path that
    // cannot be written.
    bool initialize(const QString& path, int writerIndex = -1);
    QString getLastErrorString() const { return lastError; }

    // The file versions the writers can write, newest (the default) first:
    // "FBX 7.4", "FBX 7.3", "FBX 7.2", "FBX 7.1".
    QStringList getCurrentWritableVersions() const;
    // False, keeping the version, for a name not in that list or a renaming mode other than None.
    bool setFileExportVersion(const QString& version, KFbxSceneRenamer::ERenamingMode mode);
    QString getFileExportVersion() const { return version; }

    // Writes the scene; false, with a last error, when the exporter is not initialised or the write fails.
    bool exportScene(KFbxScene* scene);

private:
    using KFbxObject::KFbxObject;
    QString path;
    int writer = -1;
    bool initialised = false;
    QString version = QStringLiteral("FBX 7.4");
    QString lastError;
};
