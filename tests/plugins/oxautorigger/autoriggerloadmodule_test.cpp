/*
 * Checks the auto rigger as a staged module, from the outside: what it registers, how a rig from a
 * stored scene deforms, and whether scripts can construct its classes. The rig test works in the
 * global scene, which it empties before and after, and compares the evaluated vertices with those
 * of the reference.
 */
#include "headlessscript.h"
#include "oxapp.h"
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

// The order counts: the first test pairs each index with a class ID.
const char* const kClasses[] = {"OxAutoRiggerModifier", "OxAutoRiggerModData", "OxDecoyFitToProperty"};

TEST(StagedAutoRigger, registersItsThreeClasses)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxautorigger.so"),
         QStringLiteral("AutoRigger"),
         0x01010520UL,
         QStringLiteral("This plugin provides a rigging system based on bone influence and vertex weights."),
         {{kClasses[0], OxGUID::fromLegacyClassID(0x10000055)},
          {kClasses[1], OxGUID::fromLegacyClassID(0x10000056)},
          {kClasses[2], OxGUID::fromLegacyClassID(0x1000005A)}}});
}

// The stored rig of the fuzzing seeds, loaded through the staged module,
// follows a pose as the plain-Python reference says.
TEST(StagedAutoRigger, loadedRigFollowsThePose)
{
    // Checked before the load, because the scene's modifier class comes from this module.
    ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxautorigger.so")), nullptr);
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(QStringLiteral(OXAUTORIGGER_TEST_DIR "/../../fuzz/seeds/autorig/rig.kys")), 0);
    oxtest::Rig rig;
    ASSERT_TRUE(oxtest::findRig(rig));
    // Posed before both results are taken, so that reference and plug-in see the same bones.
    oxtest::poseRig(rig);
    OxTestFolder folder;
    QVector<OxVec3> expected;
    ASSERT_NO_FATAL_FAILURE(oxtest::referenceVertices(rig, folder.path(), expected));
    const QVector<OxVec3> actual = oxtest::evaluatedVertices(*rig.item);
    // Sizes must match before the loop indexes both lists.
    ASSERT_EQ(actual.size(), expected.size());
    for (int v = 0; v < actual.size(); ++v)
        EXPECT_LT((actual[v] - expected[v]).length(), 1e-4f) << "vertex " << v;
    oxScene->clear();
    oxUndoStack->clear();
}

// The program loads the module and scripts construct its classes by name.
TEST(StagedAutoRigger, headlessScriptsConstructTheClasses)
{
    oxtest::expectScriptsConstruct({kClasses[0], kClasses[1], kClasses[2]});
}

} // namespace
