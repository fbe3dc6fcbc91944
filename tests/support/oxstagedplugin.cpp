#include "oxstagedplugin.h"

#include "oxapp.h"
#include "oxpluginentry.h"
#include "oxrendermgr.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

void expectEntryPoints(const QString& path, OxPlugin* plugin)
{
    QLibrary module(path);
    ASSERT_TRUE(module.load()) << module.errorString().toStdString();
    auto version = reinterpret_cast<OxGetSDKVersionFunction>(module.resolve("getSDKVersion"));
    auto definition = reinterpret_cast<OxGetPluginDefinitionFunction>(module.resolve("getPluginDefinition"));
    ASSERT_TRUE(version && definition);
    EXPECT_EQ(version(), 0x0300013DU);
    EXPECT_EQ(definition(), plugin);
    EXPECT_EQ(definition(), definition());
}

OxRenderer* stagedDelightRenderer()
{
    static OxRenderer* renderer = [] {
        QString path;
        if (!loadStagedPlugin(QStringLiteral("oxdelightrenderer.so"), &path))
            return static_cast<OxRenderer*>(nullptr);
        OxRenderMgr* manager = oxApp->getRenderMgr();
        if (!manager->findRenderer(QStringLiteral("OxDelightRenderer")))
            manager->createRenderers();
        return manager->findRenderer(QStringLiteral("OxDelightRenderer"));
    }();
    return renderer;
}

} // namespace oxtest
