#pragma once

#include "oxcore_export.h"

#include <QString>
#include <memory>

class QTemporaryDir;

// The temporary folder of one running application: made fresh at start,
// removed at a normal exit, and holding a lock of its process, so that a
// later start removes what a killed process left behind.
//
// The lock is the kernel's (flock) on the folder's "owner.lock": it is held
// from before the file bears that name until after the folder is gone, and
// the kernel drops it when the process ends, however it ends. So another
// start sweeping the folders can take it only from a run that has ended.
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
    int m_ownerLock = -1; // the descriptor holding the lock, or -1
};
