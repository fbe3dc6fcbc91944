// The cloth harness's seed scenes and the application tests' garments: written by the writers of these tests when
// OXOPTITEXCLOTH_WRITE_SEEDS is set, and loading cleanly either way.
#include "clothfiles.h"
#include "clothtest.h"
#include "csimparams.h"
#include "drapescene.h"
#include "optwindnode.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "samplegarment.h"

#include <QDir>
#include <QFileInfo>

namespace {

using ClothSeeds = oxtest::ClothTest;

const QString kSeeds = QStringLiteral(OXOPTITEXCLOTH_TEST_DIR "/../../fuzz/seeds/cloth");
// The scenes the whole-application tests open.
const QString kAppScenes = QStringLiteral(OXOPTITEXCLOTH_TEST_DIR "/../../data/cloth");
// The garment the examples drape over the sample figure.
const QString kExampleGarment = QStringLiteral(OXOPTITEXCLOTH_TEST_DIR "/../../../examples/garment/Poncho.kys");

// A wind node turned and keyed: its velocity section (256) and property.
void writeWindFile(const QString& path)
{
    auto* wind = new OptWindNode;
    wind->getYRotControl()->setValue(90);
    wind->getVelocityProperty()->setValue(0, 2.0f);
    wind->getVelocityProperty()->setValue(480, 8.0f);
    oxScene->addNode(wind);
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
}

TEST_F(ClothSeeds, theSeedScenesLoad)
{
    if (qEnvironmentVariableIsSet("OXOPTITEXCLOTH_WRITE_SEEDS")) {
        CSimParams fabric;
        fabric.SimLevel = 2;
        fabric.Friction = 0.3;
        ASSERT_TRUE(QDir().mkpath(kSeeds));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeDrapedGarmentFile(kSeeds + "/draped.kys"));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeStyledGarmentFile(kSeeds + "/styles.kys"));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeFabricSceneFile(kSeeds + "/fabric.kys", fabric));
        ASSERT_NO_FATAL_FAILURE(oxtest::writePatternFile(kSeeds + "/pattern.kys"));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeLegacyClothMapFile(kSeeds + "/clothmap.kys"));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeNodeDataFile(kSeeds + "/nodedata.kys"));
        ASSERT_NO_FATAL_FAILURE(writeWindFile(kSeeds + "/wind.kys"));
        ASSERT_TRUE(QDir().mkpath(kAppScenes));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeLayeredGarmentsFile(kAppScenes + "/layeredgarments.kys"));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeSheetsOverBallFile(kAppScenes + "/sheetsoverball.kys"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(kExampleGarment).path()));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeSampleGarmentFile(kExampleGarment));
        // The application's test opens this one through the window.
        const QString cached = QStringLiteral(OXOPTITEXCLOTH_TEST_DIR "/data/clothcache");
        ASSERT_TRUE(QDir().mkpath(cached));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeCachedDrapeScene(cached + "/drape.kys"));
    }
    QStringList scenes;
    for (const QString& seed : QDir(kSeeds).entryList({QStringLiteral("*.kys")}))
        scenes << kSeeds + "/" + seed;
    EXPECT_EQ(scenes.size(), 7);
    scenes << kAppScenes + "/layeredgarments.kys" << kAppScenes + "/sheetsoverball.kys" << kExampleGarment;
    for (const QString& scene : scenes) {
        SCOPED_TRACE(scene.toStdString());
        oxScene->clear();
        EXPECT_EQ(oxScene->loadScene(scene), OxScene::Ok) << oxScene->getLastError().toStdString();
    }
}

} // namespace
