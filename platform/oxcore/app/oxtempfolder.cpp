#include "oxtempfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QString kPrefix = QStringLiteral("nuvora-");
const QString kOwnerFile = QStringLiteral("owner.lock");

// An open descriptor of `path` holding its exclusive lock, or -1 when the
// file cannot be opened or another open file holds the lock.
int takeLock(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
} // namespace

OxTempFolder::OxTempFolder(const QString& parent)
{
    removeAbandoned(parent);
    m_folder = std::make_unique<QTemporaryDir>(QDir(parent).filePath(kPrefix + QStringLiteral("XXXXXX")));
    if (!m_folder->isValid())
        return;
    // Locked under another name first: a sweep sees an owner only once it is held.
    const QString locking = m_folder->filePath(kOwnerFile + QStringLiteral(".new"));
    m_ownerLock = takeLock(locking, O_RDWR | O_CREAT | O_EXCL);
    if (m_ownerLock >= 0 && !QFile::rename(locking, m_folder->filePath(kOwnerFile))) {
        ::close(m_ownerLock);
        m_ownerLock = -1;
    }
}

OxTempFolder::~OxTempFolder()
{
    // The folder goes while its lock is still held.
    m_folder.reset();
    if (m_ownerLock >= 0)
        ::close(m_ownerLock);
}

bool OxTempFolder::isValid() const
{
    return m_folder->isValid();
}

QString OxTempFolder::path() const
{
    return m_folder->path();
}

int OxTempFolder::removeAbandoned(const QString& parent)
{
    int removed = 0;
    const QDir folder(parent);
    for (const QString& name : folder.entryList({kPrefix + QStringLiteral("??????")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir candidate(folder.filePath(name));
        // Only the end of the owner's process frees its lock.
        const int lock = takeLock(candidate.filePath(kOwnerFile), O_RDONLY);
        if (lock < 0)
            continue;
        if (candidate.exists() && candidate.removeRecursively())
            ++removed;
        ::close(lock);
    }
    return removed;
}
