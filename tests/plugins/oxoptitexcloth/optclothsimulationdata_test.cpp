/*
 * Checks that a garment's simulation data and its engine model hand their values to each other
 * without loss. Binding builds a CClothModel with panels and stitches from the stored values;
 * while it is bound the engine's values count, and saving or releaseEngine() carries them back.
 * The tests share one scene, oxScene, and one engine scene graph, clothSceneGraph(), in which
 * models are found by name, so loops clear the scene between passes. The later tests start from
 * releasedSkirt(), which makes the stitches' engine objects before anything is bound.
 */
#include "cclothmodel.h"
#include "clothfiles.h"
#include "clothtest.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "oco.h"
#include "ocomodifier.h"
#include "opanel.h"
#include "optclothengine.h"
#include "optclothmesh.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "ostitch.h"
#include "oxdefaultmaterial.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"

#include <QPointer>

namespace {

using SimulationData = oxtest::ClothTest;

// Replaces the whole scene, so pointers into the old one must not be used after the call; the
// caller gets the data of the loaded node Skirt instead. A failed save or load gives null, and the
// scene's last error then says why.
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
        // The stored 11 and the engine's 22 differ, so the loaded number tells which side was
        // saved.
        CSimParams stored;
        stored.Iterations = 11;
        garment.data->setStoredParameters(stored);
        garment.model->Params().Iterations = 22;
        // This detaches the model without fetching its values, so the stored 11 is what gets
        // saved. releaseEngine() would have copied the engine's values first.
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
    // The length is passed because the literal holds a zero byte, at which a plain C string would
    // end. The model has nine vertices, so the six without a byte get 0.
    garment.data->setVertexBytes(QByteArray("\x01\x00\x01", 3));
    EXPECT_EQ(garment.model->VertexBytes(), (std::vector<unsigned char>{1, 0, 1, 0, 0, 0, 0, 0, 0}));
    garment.data->setVertexBytes(QByteArray(20, '\x01'));
    EXPECT_EQ(garment.model->VertexBytes(), std::vector<unsigned char>(9, 1));
    // Only the engine's copy is cut to nine; the data keeps all 20 bytes it was given.
    EXPECT_EQ(garment.data->getVertexBytes().size(), 20);
}

// Under the address sanitizer a panel or stitch left behind shows as a leak.
TEST_F(SimulationData, destroyedDataTakesItsPanelsOffTheirMaterials)
{
    for (const bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "bound" : "released");
        const oxtest::Garment garment = oxtest::makeGarment();
        oxtest::buildPattern(garment);
        // A QPointer turns null when its object is destroyed, so panel and stitch can be tested
        // after the delete.
        QPointer<OPanel> panel = garment.data->getPanels().first();
        QPointer<OStitch> stitch = garment.data->getStitches().first();
        OxMaterial* material = garment.shape->getMaterial(0);
        const int shapes = clothSceneGraph().ShapeCount();
        if (!bound)
            garment.data->setModel(nullptr);
        // takeDataItem gives the data up to the caller, so deleting it here runs its clean-up
        // while the shape and the material still exist.
        delete garment.shape->takeDataItem(QStringLiteral("OptClothSimulationData"));
        EXPECT_TRUE(panel.isNull());
        EXPECT_TRUE(stitch.isNull());
        EXPECT_EQ(material->findDataItem(QStringLiteral("OPanelData")), nullptr);
        // Bound data takes its model out of the engine's graph with it, hence one shape less. A
        // model released before is no longer the data's to remove: it stays in the graph and is
        // still found by name.
        EXPECT_EQ(clothSceneGraph().ShapeCount(), bound ? shapes - 1 : shapes);
        EXPECT_EQ(clothSceneGraph().FindModel("Skirt"), bound ? nullptr : garment.model);
        oxScene->clear();
    }
}

} // namespace

namespace {

// The pattern of buildPattern released from the helper's engine model, its
// quads 0 and 1 on "Front", quads 2 and 3 and an added triangle on "Back",
// a third material "Collar" naming no face group, and the stitches' engine
// objects built.
struct Skirt {
    oxtest::Garment garment;
    QList<OStitch*> stitches;

    // Returns null if the binding made no model, as when the engine already knows the name.
    CClothModel* bind()
    {
        garment.data->bindToEngine(garment.shape);
        return garment.data->getModel();
    }
};

// Order matters here: the pattern and the extra panel come first, then the mesh edit, then the
// materials of the faces. The engine is released last, so a later bind() has to build its model
// from this mesh.
Skirt releasedSkirt()
{
    Skirt skirt{oxtest::makeGarment(), {}};
    const oxtest::Garment& garment = skirt.garment;
    skirt.stitches = oxtest::buildPattern(garment);
    auto* collar = new OxDefaultMaterial(QStringLiteral("Collar"));
    garment.shape->addMaterial(collar);
    auto* collarPanel = new OPanel;
    collar->addDataItem(collarPanel);
    collarPanel->setMaterial(collar);
    garment.data->appendPanel(collarPanel);
    OptClothMesh& mesh = *garment.mesh;
    mesh.beginEdit();
    mesh.activateMaterial(1);
    mesh.startFace();
    // The corners are existing vertices, so the mesh gains a face but stays at nine vertices.
    for (int corner : {0, 1, 4})
        mesh.addFaceEdge(corner, corner);
    mesh.finishFace();
    mesh.finishEdit();
    for (int q = 0; q < 4; ++q)
        mesh.getQuadsPtr()[q].material = quint8(q < 2 ? 0 : 1);
    mesh.getTrisPtr()[0].material = 1;
    garment.data->releaseEngine();
    // Made after the release and before a bind, so that the new model finds stitch objects to take
    // in.
    garment.data->rebuildStitchEngineObjects();
    return skirt;
}

// A panel without an engine panel gives an empty list, so a bind that left it out fails a
// comparison and does not crash the test.
std::vector<int> panelFaces(const OPanel& panel)
{
    return panel.getEnginePanel() ? panel.getEnginePanel()->Mesh()->PanelFaces() : std::vector<int>{};
}

TEST_F(SimulationData, bindingBuildsTheModelItsPanelsAndStitches)
{
    Skirt skirt = releasedSkirt();
    OptClothSimulationData& data = *skirt.garment.data;
    CClothModel* model = skirt.bind();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(clothSceneGraph().FindModel("Skirt"), model);
    EXPECT_EQ(model->FileName(), "Skirt_File");
    EXPECT_EQ(model->BindFlag(), 1);
    EXPECT_TRUE(model->IsReady());
    EXPECT_EQ(model->VertexCount(), 9);
    // A quad becomes two engine triangles: 1 + 4 * 2 = 9.
    EXPECT_EQ(model->FaceCount(), 9) << "one triangle and four quads";
    EXPECT_EQ(model->Params().Iterations, 70);
    EXPECT_EQ(model->VertexBytes(), (std::vector<unsigned char>{1, 0, 1, 0, 0, 0, 0, 0, 0}));

    const QList<OPanel*> panels = data.getPanels();
    ASSERT_EQ(panels.size(), 3);
    // The triangle is engine face 0 and quad q makes faces 1 + 2q and 2 + 2q. Quads 0 and 1 on
    // Front thus give 1 to 4, and Back gets the triangle's 0 and then 5 to 8.
    EXPECT_EQ(panelFaces(*panels[0]), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(panelFaces(*panels[1]), (std::vector<int>{0, 5, 6, 7, 8}));
    EXPECT_EQ(panels[1]->getEnginePanel()->Name(), "Back");
    EXPECT_EQ(panels[1]->getEnginePanel()->Mesh()->Params().Friction, 0.75);
    EXPECT_EQ(panels[2]->getEnginePanel(), nullptr) << "Collar names no face group";

    int stitches = 0, points = 0;
    for (int i = 0; i < model->SubShapeCount(); ++i) {
        const CShape* sub = model->SubShape(i);
        if (!sub->Mesh()->IsStitch())
            continue;
        // Relies on the model listing its stitches in the pattern's order. The count after the
        // loop catches a model with too few.
        const OStitch* stitch = skirt.stitches.at(stitches++);
        SCOPED_TRACE(stitch->getName().toStdString());
        EXPECT_EQ(sub->Name(), stitch->getName().toStdString());
        EXPECT_EQ(sub->Mesh()->Params().Friction, 0.125);
        EXPECT_EQ(sub->Mesh()->DisplayMaterial().colors[1], 0xff8000u);
        EXPECT_EQ(sub->Mesh()->DisplayMaterial().values[0], 2.5f);
        EXPECT_EQ(sub->Mesh()->Model(), model);
        EXPECT_EQ(sub->ButtonSize(), stitch->isButton() ? 0.8f : 1.0f);
        points += int(sub->Mesh()->StitchPoints().points.size());
    }
    EXPECT_EQ(stitches, 3);
    EXPECT_EQ(model->StitchedPointTotal(), points);
    EXPECT_EQ(points, 12);
}

TEST_F(SimulationData, releaseAndBindAgainKeepTheEnginesValues)
{
    Skirt skirt = releasedSkirt();
    OptClothSimulationData& data = *skirt.garment.data;
    CClothModel* model = skirt.bind();
    ASSERT_NE(model, nullptr);
    // Edits made in the engine while bound.
    model->Params().Iterations = 90;
    model->SetVertexBytes(std::vector<unsigned char>(9, 1).data(), 9);
    // 0.5 and 0.0625 are exact in binary, so they can be compared with EXPECT_EQ after the trip
    // through the stored parameters.
    data.getPanels()[0]->getEnginePanel()->Mesh()->Params().Friction = 0.5;
    for (int i = 0; i < model->SubShapeCount(); ++i)
        if (model->SubShape(i)->Mesh()->IsStitch())
            model->SubShape(i)->Mesh()->Params().Friction = 0.0625;

    data.releaseEngine();
    EXPECT_EQ(data.getModel(), nullptr);
    EXPECT_EQ(skirt.garment.modifier->getEngineVertices(), nullptr) << "the model's vertices are gone";
    EXPECT_EQ(clothSceneGraph().FindModel("Skirt"), nullptr);
    EXPECT_EQ(clothSceneGraph().FindShape("Skirt"), nullptr);
    EXPECT_EQ(data.getStoredParameters().Iterations, 90);
    EXPECT_EQ(data.getVertexBytes(), QByteArray(9, '\x01'));
    EXPECT_EQ(data.getPanels()[0]->getParameters().Friction, 0.5);
    EXPECT_EQ(data.getPanels()[0]->getEnginePanel(), nullptr);
    for (const OStitch* stitch : data.getStitches())
        EXPECT_EQ(stitch->getParameters().Friction, 0.0625);

    // As in releasedSkirt(), the stitches' engine objects are made again before the second bind.
    data.rebuildStitchEngineObjects();
    data.bindToEngine(skirt.garment.shape);
    ASSERT_NE(data.getModel(), nullptr);
    EXPECT_EQ(data.getModel()->Params().Iterations, 90);
    EXPECT_EQ(data.getModel()->VertexBytes(), std::vector<unsigned char>(9, 1));
    EXPECT_EQ(data.getPanels()[0]->getEnginePanel()->Mesh()->Params().Friction, 0.5);
}

TEST_F(SimulationData, aNameTheEngineKnowsOnlyTakesTheVertices)
{
    Skirt skirt = releasedSkirt();
    auto* known = new CShape(&clothSceneGraph());
    known->SetName("Skirt");
    // 27 floats are nine vertices of three coordinates, as many as the garment has.
    known->CreateMesh()->SetPositions(std::vector<float>(27, 7.0f));
    clothSceneGraph().AddShape(known);
    skirt.garment.data->bindToEngine(skirt.garment.shape);
    EXPECT_EQ(skirt.garment.data->getModel(), nullptr);
    for (const OPanel* panel : skirt.garment.data->getPanels())
        EXPECT_EQ(panel->getEnginePanel(), nullptr);
    // The shape added above is still the only one, so the bind put no second Skirt beside it.
    EXPECT_EQ(clothSceneGraph().ShapeCount(), 1);
}

TEST_F(SimulationData, stitchPointsPastTheModelAreDroppedWithALogLine)
{
    Skirt skirt = releasedSkirt();
    OStitch* stitch = skirt.stitches.first();
    // The model has vertices 0 to 8, so 9 is the first index past the end and 4000 is far past it;
    // 0 and 1 remain.
    stitch->setPoints({0, 1, 9, 4000}, {}, 11, 22, 0, 1, 0.5f);
    // The engine stitch was built from the old points, so it is built again before the bind reads
    // it.
    stitch->buildEngineStitch();
    skirt.garment.data->bindToEngine(skirt.garment.shape);
    EXPECT_EQ(oxtest::readLog().count(QStringLiteral("Stitch Left_Seam: 2 point(s) past the garment's 9 vertices were dropped.")),
              1);
    // The whole pattern has 12 points. This stitch now brings two in place of four, which leaves
    // 10.
    EXPECT_EQ(skirt.garment.data->getModel()->StitchedPointTotal(), 10);
}

} // namespace
