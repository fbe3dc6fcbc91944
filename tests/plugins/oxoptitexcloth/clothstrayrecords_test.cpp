// A damaged garment file whose cloth UV map no record refers to any longer:
// the load succeeds and the stray map goes with it.
#include "clothtest.h"
#include "oxapp.h"
#include "oxguid.h"
#include "oxscene.h"
#include "oxtclassfactory.h"
#include "oxtestfolder.h"
#include "oxvertexmap.h"

namespace {

// The stray map's class in the test's copy of the file: it counts its instances.
class CountingMap : public OxVertexMap {
    Q_OBJECT
public:
    CountingMap() { ++alive; }
    ~CountingMap() override { --alive; }
    static int alive;
};

int CountingMap::alive = 0;

using StrayRecords = oxtest::ClothTest;

TEST_F(StrayRecords, aClothMapNothingRefersToGoesWithTheLoad)
{
    static OxTClassFactory<CountingMap> factory(OxGUID::fromString(QStringLiteral("6C7B1E20-3A54-4F0D-9E12-B8A4C0D5E7F3")));
    oxApp->registerClassFactory(&factory);
    OxTestFolder folder;
    const QString path = folder.filePath("stray.kys");
    ASSERT_NO_FATAL_FAILURE(oxtest::writeRenamedClassFile(OXOPTITEXCLOTH_TEST_DIR "/data/hostile/strayclothmap.kys",
                                                          "OxVertexMap", "CountingMap", path));
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    EXPECT_EQ(CountingMap::alive, 0);
}

} // namespace

#include "clothstrayrecords_test.moc"
