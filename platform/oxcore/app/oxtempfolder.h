#pragma once

#include "oxcore_export.h"

#include <QString>
#include <memory>

class QLockFile;
class QTemporaryDir;

// The temporary folder of one running application: made fresh at start,
// removed at a normal exit, and holding a lock of its process, so that a
// later start removes what a killed process left behind.
class OXCORE_EXPORT OxTempFolder {
public:
    // Removes the abandoned folders of `parent` first, then makes this process's own there.
    explicit OxTempFolder(const QString& parent);
    ~OxTempFolder();

    bool isValid() const;
    QString path() const;

    // Removes the folders of `parent` named as the application names its
    // temporary folders whose owner process has ended; the number removed.
    // A folder without an owner's lock (one being made) is left alone.
    static int removeAbandoned(const QString& parent);

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    // Declared after the folder so that the lock is released before the folder goes.
    std::unique_ptr<QLockFile> m_owner;
};
