/*
 * Turns garment labels and scene file names into parts of cache file names, and writes a model's
 * cached frames to disk through a scratch copy that replaces the target once it is complete.
 */
#include "optclothcachefile.h"

#include "cclothmodel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

QString safeCacheLabel(const QString& label)
{
    QString safe;
    for (const QChar c : label)
        safe.append(c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ? QLatin1Char('_')
                                                                                                            : c);
    // Runs after the separators are gone: "../x" is ".._x" by now and ends as "__x".
    safe.replace(QStringLiteral(".."), QStringLiteral("_"));
    return safe.isEmpty() || safe == QLatin1String(".") ? QStringLiteral("_") : safe;
}

QString cacheSceneBaseName(const QString& sceneFile)
{
    // "walk.oxa.gz" gives "walk.oxa" here and "walk" after the cut below.
    QString base = QFileInfo(sceneFile).completeBaseName();
    if (base.endsWith(QLatin1String(".oxa")))
        base.chop(4);
    return base;
}

bool writeDrapeCache(const CClothModel& model, const QString& path, QString& error)
{
    // The engine writes a plain file; it is made in a scratch folder and
    // then committed in one piece.
    QTemporaryDir scratch;
    const QString written = scratch.filePath(QStringLiteral("drape.ccd"));
    // Declared after the scratch folder, so the file is closed before the folder is deleted.
    QFile engineFile(written);
    QSaveFile target(path);
    if (!scratch.isValid() ||
        !model.WriteCache(QDir::toNativeSeparators(written).toStdString(), model.FirstFrame(), model.LastFrame() + 1) ||
        !engineFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("the drape could not be prepared for writing");
        return false;
    }
    const QByteArray bytes = engineFile.readAll();
    // Until commit() succeeds an existing cache at `path` stays as it is; a short write ends here
    // without committing.
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit()) {
        error = target.errorString();
        return false;
    }
    return true;
}
