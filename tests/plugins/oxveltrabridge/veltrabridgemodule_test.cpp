// The staged bridge module through the core's loader, and its action made by a script.
#include "headlessscript.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(VeltraBridgeModule, presentsThePluginWithItsOneFactory)
{
    QString path;
    OxPlugin* plugin = oxtest::loadStagedPlugin(QStringLiteral("oxveltrabridge.so"), &path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("Veltra Bridge"));
    EXPECT_EQ(plugin->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    EXPECT_EQ(plugin->getVersion(), 0x01000220UL);
    EXPECT_TRUE(plugin->getDescription().startsWith(QStringLiteral("This plug-in provides a link between Nuvora and Veltra")));
    ASSERT_EQ(plugin->getNumClassFactories(), 1);
    const OxClassFactory* factory = plugin->getClassFactory(0);
    EXPECT_EQ(factory->className(), QLatin1String("OxVeltraBridge"));
    EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QStringLiteral("5275984A-B230-49C9-A74E-D9F28913178E")));
    EXPECT_EQ(oxApp->findClassFactory(QStringLiteral("OxVeltraBridge")), factory);
}

TEST(VeltraBridgeModule, aHeadlessScriptMakesTheActionByName)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("make.kya"));
    ASSERT_TRUE(oxtest::writeScript(script, "var bridge = new OxVeltraBridge();\n"
                                            "print( bridge.text + \"|\" + bridge.objectName );\n"));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, dir.filePath(QStringLiteral("appdata")));
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("Send to Veltra...|OxVeltraBridge"))) << run.output.toStdString();
}

} // namespace
