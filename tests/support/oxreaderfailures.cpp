/*
 * Checks that a file reader reports an error for files it cannot use. For each kind asked for, a
 * bad file is prepared in a folder of its own and its path is given to the reader, whose returned
 * text is the error; an empty one means it accepted the file.
 */
#include "oxreaderfailures.h"

#include "oxtestfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const char* badFileName(OxBadFile kind)
{
    switch (kind) {
    case OxBadFile::Missing:
        return "missing";
    case OxBadFile::Unreadable:
        return "unreadable";
    case OxBadFile::Empty:
        return "empty";
    case OxBadFile::WrongFormat:
        return "wrong format";
    }
    return "";
}

// Writes the bad file of `kind` into `folder`; returns its path.
QString writeBadFile(const OxTestFolder& folder, OxBadFile kind, const QString& name)
{
    switch (kind) {
    case OxBadFile::Missing:
        // Nothing is written, so the path leads to no file.
        return folder.filePath(name);
    case OxBadFile::Unreadable: {
        // Without read permission; a user that reads everything (root) still
        // cannot read a folder as a file.
        const QString path = folder.write(name, "x\n");
        QFile::setPermissions(path, QFile::WriteOwner);
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly)) {
            probe.close();
            QFile::remove(path);
            QDir(folder.path()).mkdir(name);
        }
        return path;
    }
    case OxBadFile::Empty:
        return folder.write(name, QByteArray());
    case OxBadFile::WrongFormat:
        // The length is given because the data contains zero bytes; without it the array would end
        // at the first one, after 8 bytes.
        return folder.write(name, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0", 29));
    }
    return QString();
}

} // namespace

void expectReaderRefusesBadFiles(const OxReadAttempt& read, const QString& extension, const std::vector<OxBadFile>& kinds)
{
    for (OxBadFile kind : kinds) {
        SCOPED_TRACE(badFileName(kind));
        // A new folder for each kind, since all use the same file name and "unreadable" may leave
        // a directory under it.
        const OxTestFolder folder;
        const QString path = writeBadFile(folder, kind, QStringLiteral("bad.") + extension);
        // EXPECT rather than ASSERT lets the remaining kinds run after a failure.
        EXPECT_FALSE(read(path).isEmpty()) << "the reader accepted the " << badFileName(kind) << " file";
    }
}
