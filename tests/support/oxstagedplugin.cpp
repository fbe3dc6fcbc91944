/*
 * Loads plugin modules from the stage folder into the running application and checks what they
 * register. Each module is copied to a temporary folder and loaded from there; stagedPlugin
 * remembers the outcome by file name, and expectStagedModule compares the plugin with an expected
 * description. The Delight renderer has its own loader, which also makes sure that the renderer
 * exists.
 */
#include "oxstagedplugin.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxpluginentry.h"
#include "oxrendermgr.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <list>
#include <map>

namespace oxtest {

OxPlugin* loadStagedPlugin(const QString& fileName, QString* path)
{
    // The folders stay for the process: the core keeps the modules loaded.
    static std::list<QTemporaryDir> folders;
    // A new folder per call holds just this one module, so a successful load adds exactly one
    // plugin.
    const QTemporaryDir& folder = folders.emplace_back();
    *path = folder.filePath(fileName);
    if (!QFile::copy(stageFolder() + QStringLiteral("/plugins/") + fileName, *path))
        return nullptr;
    // The number of plugins before the load is the index of the new one: with three loaded, it is
    // at index 3.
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
    // The module must hand out the very object that the application registered, and the same one
    // on every call.
    EXPECT_EQ(definition(), plugin);
    EXPECT_EQ(definition(), definition());
}

OxPlugin* stagedPlugin(const QString& fileName, QString* path)
{
    struct Loaded {
        OxPlugin* plugin;
        QString path;
    };
    static std::map<QString, Loaded> loaded;
    auto found = loaded.find(fileName);
    if (found == loaded.end()) {
        QString loadedPath;
        OxPlugin* plugin = loadStagedPlugin(fileName, &loadedPath);
        // A failed load is stored too, as a null plugin, so later calls for that file return null
        // without trying again.
        found = loaded.emplace(fileName, Loaded{plugin, loadedPath}).first;
    }
    if (path)
        *path = found->second.path;
    return found->second.plugin;
}

void expectStagedModule(const ExpectedModule& expected)
{
    QString path;
    OxPlugin* plugin = stagedPlugin(expected.fileName, &path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), expected.name);
    EXPECT_EQ(plugin->getVersion(), expected.version);
    EXPECT_TRUE(plugin->getDescription().startsWith(expected.descriptionStart)) << plugin->getDescription().toStdString();
    // This check is fatal because the loop uses the plugin's factory count to index the expected
    // list.
    ASSERT_EQ(plugin->getNumClassFactories(), int(expected.factories.size()));
    for (int i = 0; i < plugin->getNumClassFactories(); ++i) {
        const ExpectedFactory& factory = expected.factories[i];
        SCOPED_TRACE(factory.className);
        const OxClassFactory* registered = plugin->getClassFactory(i);
        EXPECT_EQ(registered->className(), QLatin1String(factory.className));
        EXPECT_EQ(oxApp->findClassFactory(QLatin1String(factory.className)), registered);
        // A null GUID in the expectation means that the factory's GUID is not compared.
        if (!factory.guid.isNull())
            EXPECT_EQ(registered->getGUID(), factory.guid);
    }
}

OxRenderer* stagedDelightRenderer()
{
    // The function runs once and its result is kept, null included. Renderers are created only if
    // the manager does not already have this one.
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
