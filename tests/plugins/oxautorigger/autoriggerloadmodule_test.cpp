#include "headlessscript.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxnode.h"
#include "oxplugin.h"
#include "oxscene.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "riggedscene.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

const char* const kClasses[] = {"OxAutoRiggerModifier", "OxAutoRiggerModData", "OxDecoyFitToProperty"};

// The staged module, loaded once per process through the core's loader from
// a folder of its own.
OxPlugin* stagedAutoRigger(QString* path = nullptr)
{
    static QString s_path;
    static OxPlugin* s_plugin = oxtest::loadStagedPlugin(QStringLiteral("oxautorigger.so"), &s_path);
    if (path)
        *path = s_path;
    return s_plugin;
}

TEST(StagedAutoRigger, registersItsThreeClasses)
{
    QString path;
    OxPlugin* plugin = stagedAutoRigger(&path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("AutoRigger"));
    EXPECT_EQ(plugin->getVersion(), 0x01010520UL);
    EXPECT_EQ(plugin->getDescription(),
              QStringLiteral("This plugin provides a rigging system based on bone influence and vertex weights."));
    const unsigned int legacyIds[] = {0x10000055, 0x10000056, 0x1000005A};
    ASSERT_EQ(plugin->getNumClassFactories(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kClasses[i]);
        const OxClassFactory* factory = plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), QLatin1String(kClasses[i]));
        EXPECT_EQ(oxApp->findClassFactory(QLatin1String(kClasses[i])), factory);
        EXPECT_EQ(factory->getGUID(), OxGUID::fromLegacyClassID(legacyIds[i]));
    }
}

// The stored rig of the fuzzing seeds, loaded through the staged module,
// follows a pose as the plain-Python reference says.
TEST(StagedAutoRigger, loadedRigFollowsThePose)
{
    ASSERT_NE(stagedAutoRigger(), nullptr);
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(QStringLiteral(OXAUTORIGGER_TEST_DIR "/../../fuzz/seeds/autorig/rig.kys")), 0);
    oxtest::Rig rig;
    ASSERT_TRUE(oxtest::findRig(rig));
    oxtest::poseRig(rig);
    OxTestFolder folder;
    QVector<OxVec3> expected;
    ASSERT_NO_FATAL_FAILURE(oxtest::referenceVertices(rig, folder.path(), expected));
    const QVector<OxVec3> actual = oxtest::evaluatedVertices(*rig.item);
    ASSERT_EQ(actual.size(), expected.size());
    for (int v = 0; v < actual.size(); ++v)
        EXPECT_LT((actual[v] - expected[v]).length(), 1e-4f) << "vertex " << v;
    oxScene->clear();
    oxUndoStack->clear();
}

// The program loads the module and scripts construct its classes by name.
TEST(StagedAutoRigger, headlessScriptsConstructTheClasses)
{
    OxTestFolder folder;
    const QString script = folder.filePath("construct.kya");
    ASSERT_TRUE(oxtest::writeScript(script, "print( new OxAutoRiggerModifier().className() );\n"
                                            "print( new OxAutoRiggerModData().className() );\n"
                                            "print( new OxDecoyFitToProperty().className() );\n"));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, folder.filePath("appdata"));
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    for (const char* className : kClasses)
        EXPECT_TRUE(run.output.contains(QLatin1String(className))) << run.output.toStdString();
}

} // namespace
