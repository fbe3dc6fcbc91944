// The staged module loaded through the core's loader, as the application
// loads it, and the staged program making its device from a script.
#include "headlessscript.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StagedSixAxisDevice, answersItsEntryPointsWithThePluginObject)
{
    QString path;
    OxPlugin* plugin = oxtest::loadStagedPlugin(QStringLiteral("ox3dconnexion.so"), &path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("3D Connexion"));
    EXPECT_EQ(plugin->getVersion(), 0x01000820UL);
    EXPECT_EQ(plugin->getDescription(), QStringLiteral("This plug-in provides support for 3D Connexion Devices in Nuvora."));
    EXPECT_FALSE(plugin->getAuthor().isEmpty());
    ASSERT_EQ(plugin->getNumClassFactories(), 1);
    const OxClassFactory* factory = plugin->getClassFactory(0);
    EXPECT_EQ(factory->className(), QStringLiteral("Ox3DConnexion"));
    EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QStringLiteral("5F355398-5EEF-4b89-B471-342580BD6C94")));
    EXPECT_TRUE(factory->provides("OxDevice"));
}

TEST(StagedSixAxisDevice, aHeadlessScriptMakesTheDeviceByName)
{
    QTemporaryDir folder;
    const QString script = folder.filePath(QStringLiteral("device.kya"));
    ASSERT_TRUE(oxtest::writeScript(script, "var device = new Ox3DConnexion();\n"
                                            "print('made ' + device.getName());\n"));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, folder.filePath(QStringLiteral("appdata")));
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    EXPECT_TRUE(run.output.contains(QLatin1String("made 3D Connexion"))) << run.output.toStdString();
}
