#pragma once

#include <QString>
#include <QStringList>

// Programs that are not ours reading our FBX files, run as processes.
class FbxOutsideReaders {
public:
    struct Result {
        int exitCode = -1;
        QString output;
        bool ok() const { return exitCode == 0; }
    };

    static bool hasAssimp();
    // "assimp info": counts, the node tree and the reader's messages.
    static Result assimpInfo(const QString& path);
    // "assimp dump" in its shortened XML form: the output is the dump's text.
    static Result assimpDump(const QString& path);
    static bool hasBlender();
    // Blender's importer through blenderprobe.py: one line of JSON after "FBXPROBE ".
    static Result blenderProbe(const QString& path);
    static Result run(const QString& program, const QStringList& arguments);
};
