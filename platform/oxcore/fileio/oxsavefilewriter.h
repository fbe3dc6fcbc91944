#pragma once

#include "oxcore_export.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes a whole file through a QSaveFile and commits it only when every byte
// reached the disk. A nearly full file system accepts fewer bytes than asked
// without setting an error, so a short count alone cancels the file: the old
// file stays as it was.
class OXCORE_EXPORT OxSaveFileWriter {
public:
    explicit OxSaveFileWriter(const QString& fileName);

    // Opens the temporary file; false with getError() set when it cannot.
    bool open(QIODevice::OpenMode mode = QIODevice::WriteOnly);
    // Writes all of `data`; a short write cancels the file and sets getError().
    bool write(const QByteArray& data);
    // For writers that stream into device() themselves: reports their failure,
    // with its cause when the device itself shows none.
    void setFailed(const QString& reason = QString());
    // Puts what was written on the disk without replacing the target yet, so
    // that a commit right after is a rename alone: a writer that replaces two
    // files as a pair keeps the moment between their renames as short as it
    // can be. False (the file cancelled) as a failed commit.
    bool sync();
    // Replaces the target file with what was written; false (old file kept)
    // after any failed write or when the rename fails.
    bool commit();

    QIODevice* device() { return &m_file; }
    QString getError() const { return m_error; }

private:
    bool flushWhole();
    void fail(const QString& reason = QString());

    QSaveFile m_file;
    QString m_error;
};
