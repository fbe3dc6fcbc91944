#pragma once

#include "oxcontentfile.h"
#include "oxcore_export.h"

#include <QString>

#include <memory>
#include <vector>

// A folder of the content library with its sub-folders and files, each list
// loaded from the disk when asked for and kept in name order.
class OXCORE_EXPORT OxContentFolder {
public:
    explicit OxContentFolder(const QString& path, const OxContentFolder* parent = nullptr, int index = 0);
    ~OxContentFolder();

    QString getFolderName() const;
    QString getFullPath() const { return m_path; }

    bool foldersAreLoaded() const { return m_foldersLoaded; }
    void loadFolders();
    // The first sub-folder; null when there is none or they are not loaded.
    OxContentFolder* getFirstFolder() const { return getFolder(0); }
    // The next sub-folder of this one's parent; null after the last.
    OxContentFolder* getNext() const;
    OxContentFolder* getFolder(int index) const;

    bool filesAreLoaded() const { return m_filesLoaded; }
    void loadFiles();
    OxContentFile* getFirstFile() const { return getFile(0); }
    OxContentFile* getFile(int index) const;

    OxContentFolder(const OxContentFolder&) = delete;
    OxContentFolder& operator=(const OxContentFolder&) = delete;

private:
    QString m_path;
    const OxContentFolder* m_parent;
    int m_index;
    bool m_foldersLoaded = false;
    bool m_filesLoaded = false;
    std::vector<std::unique_ptr<OxContentFolder>> m_folders;
    std::vector<std::unique_ptr<OxContentFile>> m_files;
};
