#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>

// Skips the test where the disk cannot be mounted.
#define SKIP_WITHOUT_SMALL_DISK(disk)                                                                                            \
    do {                                                                                                                         \
        if (!(disk).available())                                                                                                 \
            GTEST_SKIP() << "no small file system can be mounted here";                                                          \
    } while (false)

// A file system of its own with little room (a tmpfs), for tests of what a
// write does when the disk fills up. Mounting needs the right to do so (root,
// as in CI); without it available() is false and the test skips.
class SmallDisk {
public:
    // A read-only disk stands for a folder where nothing may be written, whoever runs the test.
    explicit SmallDisk(int kilobytes, bool readOnly = false)
    {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = m_folder.isValid() && mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                                                readOnly ? MS_RDONLY : 0, options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool available() const { return m_mounted; }
    QString filePath(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

    // Fills the disk so that only about `freeBytes` stay free.
    void fill(qint64 freeBytes)
    {
        const QString path = filePath(QStringLiteral("filler"));
        qint64 written = 0;
        {
            QFile filler(path);
            filler.open(QIODevice::WriteOnly);
            const QByteArray block(4096, 'f');
            while (filler.write(block) == block.size() && filler.flush())
                written += block.size();
        }
        QFile::resize(path, qMax<qint64>(0, written - freeBytes));
    }

    // Writes `data` to a file of the disk, to stand for the old file a save must keep.
    QString put(const QString& name, const QByteArray& data)
    {
        QFile file(filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(data);
        return file.fileName();
    }

    // Writes `data` as the old file a save must keep, then fills the disk so
    // that only about `freeBytes` stay free; gives the file's path.
    QString putAndFill(const QString& name, const QByteArray& data, qint64 freeBytes)
    {
        const QString path = put(name, data);
        fill(freeBytes);
        return path;
    }

    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
