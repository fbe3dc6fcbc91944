/*
 * Collects a tutorials folder from each content directory that has one, loading the directory's
 * sub-folders first where needed; without an application or content manager the list is empty.
 */
#include "oxtutorialsfolders.h"

#include "oxapp.h"
#include "oxcontentfolder.h"
#include "oxcontentmgr.h"

namespace OxTutorialsFolders {

QList<OxContentFolder*> all()
{
    QList<OxContentFolder*> folders;
    OxContentMgr* content = oxApp ? oxApp->getContentMgr() : nullptr;
    for (int i = 0; content && i < content->getNumContentDirectories(); ++i) {
        OxContentFolder* directory = content->getContentDirectory(i);
        if (!directory)
            continue;
        if (!directory->foldersAreLoaded())
            directory->loadFolders();
        for (OxContentFolder* folder = directory->getFirstFolder(); folder; folder = folder->getNext())
            if (folder->getFolderName() == QLatin1String("Tutorials")) {
                folders << folder;
                // One match per directory is enough: three directories, one of them without a
                // match, give two entries.
                break;
            }
    }
    return folders;
}

} // namespace OxTutorialsFolders
