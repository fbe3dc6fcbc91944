#include "oxstagedplugin.h"

#include "oxapp.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QTemporaryDir>

#include <list>

namespace oxtest {

OxPlugin* loadStagedPlugin(const QString& fileName, QString* path)
{
    // The folders stay for the process: the core keeps the modules loaded.
    static std::list<QTemporaryDir> folders;
    const QTemporaryDir& folder = folders.emplace_back();
    *path = folder.filePath(fileName);
    if (!QFile::copy(stageFolder() + QStringLiteral("/plugins/") + fileName, *path))
        return nullptr;
    const int before = oxApp->getNumPlugins();
    if (oxApp->loadPlugins(folder.path()) != 1)
        return nullptr;
    return oxApp->getPlugin(before);
}

} // namespace oxtest
