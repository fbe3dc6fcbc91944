/*
 * Reports the injected drive list while it is not empty, otherwise the roots QDir finds, each
 * marked Fixed; the injected list is one static shared by the whole process.
 */
#include "oxdrivelist.h"

#include <QDir>
#include <QFileInfo>

namespace {

QVector<OxDriveList::Drive>& injectedDrives()
{
    static QVector<OxDriveList::Drive> drives;
    return drives;
}

} // namespace

QVector<OxDriveList::Drive> OxDriveList::drives()
{
    if (!injectedDrives().isEmpty())
        return injectedDrives();
    QVector<Drive> machine;
    for (const QFileInfo& drive : QDir::drives())
        machine.push_back({drive.absoluteFilePath(), Fixed});
    return machine;
}

void OxDriveList::setDrives(const QVector<Drive>& drives)
{
    injectedDrives() = drives;
}
