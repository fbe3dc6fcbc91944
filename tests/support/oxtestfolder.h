#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary folder for one test, removed with it, into which tests write
// the files their readers open: plain or gzip-compressed, folders made as needed.
class OxTestFolder {
public:
    // Writes `content` to `relativePath`; returns the full path.
    QString write(const QString& relativePath, const QByteArray& content) const;
    // Writes `content` gzip-compressed; a `keep` of 0 or more keeps only that many bytes.
    QString writeGzip(const QString& relativePath, const QByteArray& content, int keep = -1) const;
    QString filePath(const QString& relativePath) const { return m_dir.filePath(relativePath); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
