/*
 * Checks the loaded plugin against the table from oxtest::registrationTable(): its factories must
 * come in the table's order with the table's class names and GUIDs, and the application must find
 * the same factories by name. The table is the one source of expected names. Later tests take the
 * brick rows through the application's factory list, send four bricks through a saved scene, and
 * have a script construct the table's class names.
 */
#include "headlessscript.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxscene.h"
#include "oxshaderbrick.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "registrationtable.h"
#include "stagedshadermixer.h"
#include "testbricks.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

TEST_F(StagedShaderMixer, registersTheTableInOrderAndAnswersItsEntryPoints)
{
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(s_path, s_plugin));
    EXPECT_EQ(s_plugin->getName(), QStringLiteral("ShaderMixer Base"));

    const QVector<oxtest::RegisteredClass> table = oxtest::registrationTable();
    // Both sizes are asserted before the loop because it indexes the plugin with the table's own
    // index; with unequal counts, one side would be overrun or left partly unchecked.
    ASSERT_EQ(table.size(), 112);
    ASSERT_EQ(s_plugin->getNumClassFactories(), table.size());
    for (int i = 0; i < table.size(); ++i) {
        OxClassFactory* factory = s_plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), table[i].className) << i;
        EXPECT_EQ(oxtest::guidHex(factory->getGUID()), table[i].guidHex) << i;
        // Both classes of a shared GUID are in the core's registry by name.
        EXPECT_EQ(oxApp->findClassFactory(table[i].className), factory) << i;
    }
}

// The mixer's catalogue walk: every brick class met through the core's list
// in registration order, one brick made, read and released.
TEST_F(StagedShaderMixer, theCatalogueWalkMakesOneBrickOfEachClass)
{
    QStringList expected;
    for (const oxtest::RegisteredClass& row : oxtest::registrationTable())
        if (row.kind == QLatin1String("brick"))
            expected << row.className;
    ASSERT_EQ(expected.size(), 101);

    // The application's list may hold factories from elsewhere, so names outside `expected` are
    // passed over. `met` grows in list order and is compared as a list, so a swapped or doubled
    // registration fails just as a missing one does.
    QStringList met;
    for (int i = 0; i < oxApp->getNumClassFactories(); ++i) {
        OxClassFactory* factory = oxApp->getClassFactory(i);
        if (!factory->provides("OxShaderBrick") || !expected.contains(factory->className()))
            continue;
        std::unique_ptr<QObject> made(factory->newInstance());
        auto* brick = qobject_cast<OxShaderBrick*>(made.get());
        ASSERT_NE(brick, nullptr) << factory->className().toStdString();
        EXPECT_FALSE(brick->getPreferredName().isEmpty()) << factory->className().toStdString();
        brick->getDefaultCategory();
        met << factory->className();
    }
    EXPECT_EQ(met, expected);
}

TEST_F(StagedShaderMixer, bricksOfSharedGuidsSaveAndLoadAsTheirOwnClasses)
{
    oxtest::registerTestBricks();
    const QStringList classes = {"OxDepthBrick", "OxCalculateNormalBrick", "OxWave2DBrick", "OxWave3DBrick"};
    oxScene->clear();
    auto* node = new OxTestBrickNode(QStringLiteral("bricks"));
    for (const QString& name : classes)
        node->addBrick(qobject_cast<OxShaderBrick*>(oxApp->createInstance(name)));
    // A failed createInstance or cast hands addBrick a null pointer; this stops the test before
    // such a node is saved.
    ASSERT_EQ(node->bricks().count(nullptr), 0);
    oxScene->addNode(node);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shared.kys"));
    ASSERT_TRUE(oxScene->saveScene(path));
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    auto* loaded = qobject_cast<OxTestBrickNode*>(oxScene->findNode(QStringLiteral("bricks")));
    ASSERT_NE(loaded, nullptr);
    QStringList loadedClasses;
    // The class name comes from the meta object, so a brick that returned as the other class of
    // its GUID is seen here.
    for (OxShaderBrick* brick : loaded->bricks())
        loadedClasses << QLatin1String(brick->metaObject()->className());
    EXPECT_EQ(loadedClasses, classes);
    oxScene->clear();
}

TEST(HeadlessShaderMixer, aScriptConstructsEveryClassByItsGlobalName)
{
    QStringList names;
    for (const oxtest::RegisteredClass& row : oxtest::registrationTable())
        names << row.className;
    ASSERT_EQ(names.size(), 112);
    oxtest::expectScriptsConstruct(names);
}
