/*
 * Mirrors one disk folder as owned lists of sub-folder and file entries. Each list stays empty
 * until its load method runs, and an entry's index is its position there, which is how getNext
 * finds its sibling through the parent.
 */
#include "oxcontentfolder.h"

#include <QDir>

OxContentFolder::OxContentFolder(const QString& path, const OxContentFolder* parent, int index)
    : m_path(QDir::cleanPath(path)), m_parent(parent), m_index(index)
{
}

OxContentFolder::~OxContentFolder() = default;

QString OxContentFolder::getFolderName() const
{
    return QDir(m_path).dirName();
}

void OxContentFolder::loadFolders()
{
    // Reloading destroys the old entries, so pointers handed out before, and everything below
    // them, dangle afterwards.
    m_folders.clear();
    const QStringList names = QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        m_folders.push_back(std::make_unique<OxContentFolder>(m_path + QLatin1Char('/') + name, this, int(m_folders.size())));
    m_foldersLoaded = true;
}

OxContentFolder* OxContentFolder::getNext() const
{
    return m_parent ? m_parent->getFolder(m_index + 1) : nullptr;
}

OxContentFolder* OxContentFolder::getFolder(int index) const
{
    // An index outside the list yields null, which is how walks with getNext end.
    return index >= 0 && index < int(m_folders.size()) ? m_folders[size_t(index)].get() : nullptr;
}

void OxContentFolder::loadFiles()
{
    m_files.clear();
    const QStringList names = QDir(m_path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        m_files.push_back(std::make_unique<OxContentFile>(this, int(m_files.size()), name));
    m_filesLoaded = true;
}

OxContentFile* OxContentFolder::getFile(int index) const
{
    return index >= 0 && index < int(m_files.size()) ? m_files[size_t(index)].get() : nullptr;
}
