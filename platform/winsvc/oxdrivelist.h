#pragma once

#include <QString>
#include <QVector>

#include "oxwinsvc_export.h"

// The drives of the machine with their kinds, as the platform's drive-type
// query gives them for the folders of QDir::drives(). Here the file system
// has one root, which is one fixed drive. Tests put a list of their own in.
class OXWINSVC_EXPORT OxDriveList {
public:
    // The platform's drive kinds, by their numbers.
    enum Type { Unknown = 0, NoRootFolder = 1, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5, RamDisk = 6 };
    struct Drive {
        QString path; // with its trailing separator, as QDir::drives() gives it
        Type type;
    };

    static QVector<Drive> drives();
    // For tests: the drives to report from now on; an empty list restores the machine's.
    static void setDrives(const QVector<Drive>& drives);
};
