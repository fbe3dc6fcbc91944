#include "cclothmodel.h"
#include "clothfiles.h"
#include "clothtest.h"
#include "cscenegraph3d.h"
#include "oco.h"
#include "opanel.h"
#include "optclothengine.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxtestfolder.h"

#include <QPointer>

namespace {

using SimulationData = oxtest::ClothTest;

OptClothSimulationData* savedAndLoaded(const QString& path)
{
    if (!oxScene->saveScene(path))
        return nullptr;
    oxScene->clear();
    if (oxScene->loadScene(path) != OxScene::Ok)
        return nullptr;
    return OptClothSimulationData::getCurrentSimulationData(oxScene->findNode(QStringLiteral("Skirt")));
}

TEST_F(SimulationData, aBoundGarmentSavesTheEnginesValuesAReleasedOneItsOwn)
{
    OxTestFolder folder;
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "bound" : "released");
        const oxtest::Garment garment = oxtest::makeGarment();
        EXPECT_EQ(OptClothSimulationData::getCurrentSimulationData(garment.node), garment.data);
        EXPECT_EQ(garment.data->getOwningNode(), garment.node);
        CSimParams stored;
        stored.Iterations = 11;
        garment.data->setStoredParameters(stored);
        garment.model->Params().Iterations = 22;
        if (!bound)
            garment.data->setModel(nullptr);
        OptClothSimulationData* loaded = savedAndLoaded(folder.filePath("garment.kys"));
        ASSERT_NE(loaded, nullptr) << oxScene->getLastError().toStdString();
        EXPECT_EQ(loaded->getStoredParameters().Iterations, bound ? 22 : 11);
        oxScene->clear();
    }
}

TEST_F(SimulationData, aBoundModelTakesAsManyVertexBytesAsItHasVertices)
{
    const oxtest::Garment garment = oxtest::makeGarment();
    ASSERT_EQ(garment.model->VertexCount(), 9);
    garment.data->setVertexBytes(QByteArray("\x01\x00\x01", 3));
    EXPECT_EQ(garment.model->VertexBytes(), (std::vector<unsigned char>{1, 0, 1, 0, 0, 0, 0, 0, 0}));
    garment.data->setVertexBytes(QByteArray(20, '\x01'));
    EXPECT_EQ(garment.model->VertexBytes(), std::vector<unsigned char>(9, 1));
    EXPECT_EQ(garment.data->getVertexBytes().size(), 20);
}

// Under the address sanitizer a panel or stitch left behind shows as a leak.
TEST_F(SimulationData, destroyedDataTakesItsPanelsOffTheirMaterials)
{
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "bound" : "released");
        const oxtest::Garment garment = oxtest::makeGarment();
        oxtest::buildPattern(garment);
        QPointer<OPanel> panel = garment.data->getPanels().first();
        QPointer<OStitch> stitch = garment.data->getStitches().first();
        OxMaterial* material = garment.shape->getMaterial(0);
        const int shapes = clothSceneGraph().ShapeCount();
        if (!bound)
            garment.data->setModel(nullptr);
        delete garment.shape->takeDataItem(QStringLiteral("OptClothSimulationData"));
        EXPECT_TRUE(panel.isNull());
        EXPECT_TRUE(stitch.isNull());
        EXPECT_EQ(material->findDataItem(QStringLiteral("OPanelData")), nullptr);
        EXPECT_EQ(clothSceneGraph().ShapeCount(), bound ? shapes - 1 : shapes);
        EXPECT_EQ(clothSceneGraph().FindModel("Skirt"), bound ? nullptr : garment.model);
        oxScene->clear();
    }
}

} // namespace
