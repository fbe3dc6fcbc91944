/*
 * Runs the application's plug-in loader over a temporary folder of three files and checks the
 * number loaded, the log lines for the two it rejects, and that the accepted module's class is
 * reachable by name, by GUID and from script. The fixture fills the folder before the test body
 * runs. The application object is global, so plug-in counts are compared with the count taken
 * before loading.
 */
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"

#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A plug-ins folder holding a good module, one of another core version and a file that is no library.
class PluginFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QStringLiteral needs a literal, so the build must define both plug-in paths as string
        // macros.
        ASSERT_TRUE(QFile::copy(QStringLiteral(GOOD_PLUGIN_PATH), folder.filePath(QStringLiteral("good.so"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(WRONG_VERSION_PLUGIN_PATH), folder.filePath(QStringLiteral("old.so"))));
        QFile junk(folder.filePath(QStringLiteral("junk.so")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        // The file closes when junk goes out of scope, so its text is on disk before the test
        // loads the folder.
        junk.write("this is not a shared library\n");
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(PluginFolder, loadsTheGoodModuleAndLogsTheOthers)
{
    const int before = oxApp->getNumPlugins();
    EXPECT_EQ(oxApp->loadPlugins(folder.path()), 1);
    ASSERT_EQ(oxApp->getNumPlugins(), before + 1);
    OxPlugin* plugin = oxApp->getPlugin(before);
    EXPECT_EQ(plugin->getName(), QStringLiteral("Test Gadgets"));
    EXPECT_EQ(plugin->getVersion(), 0x01000000UL);

    const QString log = oxtest::readLog();
    EXPECT_TRUE(log.contains(QStringLiteral("old.so skipped: it was built for core version 0x03000100")));
    EXPECT_TRUE(log.contains(QStringLiteral("junk.so skipped: it could not be loaded")));

    OxClassFactory* factory = oxApp->findClassFactory(QStringLiteral("OxTestGadget"));
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getGUID().toString(), QStringLiteral("1B4E28BA-2FA1-11D2-883F-0016D3CCA427"));
    std::unique_ptr<QObject> instance(oxApp->createInstance(QStringLiteral("OxTestGadget")));
    ASSERT_NE(instance, nullptr);
    EXPECT_STREQ(instance->metaObject()->className(), "OxTestGadget");

    // The class is a script constructor, its enumerations are on its instances.
    QScriptEngine* engine = oxApp->getScriptEngine();
    // twice(21) gives 42 and Dark is 2, hence 44 below.
    const QScriptValue result = engine->evaluate(QStringLiteral("var g = new OxTestGadget(); g.twice(21) + g.Dark;"));
    ASSERT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    EXPECT_EQ(result.toInt32(), 44);
    EXPECT_EQ(engine->evaluate(QStringLiteral("OxEnums.OxTestGadget.Light")).toInt32(), 1);

    // Loading the same folder again adds nothing.
    oxApp->loadPlugins(folder.path());
    EXPECT_EQ(oxApp->getNumPlugins(), before + 1);
}
