/*
 * Starts the command-line programs assimp and blender on a file and hands back their output and
 * exit code. The calls for both go through run(), which blocks until the program ends or four
 * minutes have passed. hasAssimp() and hasBlender() tell beforehand whether the program can be
 * found.
 */
#include "fbxoutsidereaders.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

bool FbxOutsideReaders::hasAssimp()
{
    return !QStandardPaths::findExecutable(QStringLiteral("assimp")).isEmpty();
}

bool FbxOutsideReaders::hasBlender()
{
    return !QStandardPaths::findExecutable(QStringLiteral("blender")).isEmpty();
}

FbxOutsideReaders::Result FbxOutsideReaders::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    if (!process.waitForFinished(240000)) {
        // Also reached when the program could not start. The message is taken before kill(), which
        // would replace it with a crash; exitCode stays at -1, so ok() is false.
        result.output = program + ": " + process.errorString();
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

FbxOutsideReaders::Result FbxOutsideReaders::assimpInfo(const QString& path)
{
    return run(QStringLiteral("assimp"), {"info", path});
}

FbxOutsideReaders::Result FbxOutsideReaders::assimpDump(const QString& path)
{
    const QString dump = path + ".xml";
    Result result = run(QStringLiteral("assimp"), {"dump", path, dump, "-s"});
    QFile file(dump);
    if (result.ok() && file.open(QIODevice::ReadOnly))
        result.output = QString::fromUtf8(file.readAll());
    // Runs after a failed dump too, so no partial file stays beside the model.
    file.remove();
    return result;
}

FbxOutsideReaders::Result FbxOutsideReaders::blenderProbe(const QString& path)
{
    return run(QStringLiteral("blender"),
               {"--background", "--factory-startup", "--python", QStringLiteral(FBX_BLENDER_PROBE), "--", path});
}
