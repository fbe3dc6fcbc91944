// The cloth harness's seed scenes: written by the writers of these tests when
// OXOPTITEXCLOTH_WRITE_SEEDS is set, and loading cleanly either way.
#include "clothfiles.h"
#include "clothtest.h"
#include "csimparams.h"
#include "oxscene.h"

#include <QDir>

namespace {

using ClothSeeds = oxtest::ClothTest;

const QString kSeeds = QStringLiteral(OXOPTITEXCLOTH_TEST_DIR "/../../fuzz/seeds/cloth");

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
        // The application's test opens this one through the window.
        const QString cached = QStringLiteral(OXOPTITEXCLOTH_TEST_DIR "/data/clothcache");
        ASSERT_TRUE(QDir().mkpath(cached));
        ASSERT_NO_FATAL_FAILURE(oxtest::writeCachedDrapeScene(cached + "/drape.kys"));
    }
    const QStringList seeds = QDir(kSeeds).entryList({QStringLiteral("*.kys")});
    EXPECT_EQ(seeds.size(), 6);
    for (const QString& seed : seeds) {
        SCOPED_TRACE(seed.toStdString());
        oxScene->clear();
        EXPECT_EQ(oxScene->loadScene(kSeeds + "/" + seed), OxScene::Ok) << oxScene->getLastError().toStdString();
    }
}

} // namespace
