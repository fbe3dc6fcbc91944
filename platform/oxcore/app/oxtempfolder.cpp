#include "oxtempfolder.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>

namespace {
const QString kPrefix = QStringLiteral("nuvora-");
const QString kOwnerFile = QStringLiteral("owner.lock");
} // namespace

OxTempFolder::OxTempFolder(const QString& parent)
{
    removeAbandoned(parent);
    m_folder = std::make_unique<QTemporaryDir>(QDir(parent).filePath(kPrefix + QStringLiteral("XXXXXX")));
    if (!m_folder->isValid())
        return;
    m_owner = std::make_unique<QLockFile>(m_folder->filePath(kOwnerFile));
    // Held for the whole run: only the process's end makes it stale.
    m_owner->setStaleLockTime(0);
    m_owner->tryLock(0);
}

OxTempFolder::~OxTempFolder() = default;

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
        if (!candidate.exists(kOwnerFile))
            continue;
        QLockFile owner(candidate.filePath(kOwnerFile));
        owner.setStaleLockTime(0);
        // Taking the lock succeeds only when its process has ended: QLockFile
        // then finds the lock stale and removes it.
        if (!owner.tryLock(0))
            continue;
        owner.unlock();
        if (candidate.removeRecursively())
            ++removed;
    }
    return removed;
}
