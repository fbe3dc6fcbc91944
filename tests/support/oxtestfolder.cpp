/*
 * Writes test input files under the temporary folder, creating parent folders on the way; the gzip
 * variant goes through the plain one first.
 */
#include "oxtestfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zlib.h>

QString OxTestFolder::write(const QString& relativePath, const QByteArray& content) const
{
    const QString full = filePath(relativePath);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return full;
}

QString OxTestFolder::writeGzip(const QString& relativePath, const QByteArray& content, int keep) const
{
    const QString full = write(relativePath, QByteArray());
    gzFile gz = gzopen(QFile::encodeName(full).constData(), "wb");
    gzwrite(gz, content.constData(), unsigned(content.size()));
    gzclose(gz);
    // Cuts compressed bytes, not content, and only after gzclose has flushed the stream, so
    // readers meet a truncated archive.
    if (keep >= 0) {
        QFile file(full);
        file.resize(keep);
    }
    return full;
}
