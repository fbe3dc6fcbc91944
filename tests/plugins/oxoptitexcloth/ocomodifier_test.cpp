// The garment modifier's states and what the scene file keeps of them.
#include "cclothmodel.h"
#include "clothfiles.h"
#include "clothtest.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothmesh.h"
#include "optclothshape.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxvertexmap.h"

#include <QSignalSpy>

namespace {

using GarmentModifier = oxtest::ClothTest;

// Looks the modifier up by name through the node's object. A missing node, object or modifier
// gives null, so callers assert on the result before using it.
OCOModifier* loadedModifier(const QString& name = QStringLiteral("Skirt"))
{
    OxNode* node = oxScene->findNode(name);
    return node && node->getObject() ? qobject_cast<OCOModifier*>(node->getObject()->findModifier(QStringLiteral("OCOModifier")))
                                     : nullptr;
}

// Null also when the geometry is of another class, so a non-null result shows that the cloth mesh
// type survived the file.
OptClothMesh* loadedMesh(const QString& name = QStringLiteral("Skirt"))
{
    OxNode* node = oxScene->findNode(name);
    return node && node->getObject() ? qobject_cast<OptClothMesh*>(node->getObject()->getGeometry()) : nullptr;
}

// A failed ASSERT leaves only this function, not the test that called it, so the caller wraps the
// call in ASSERT_NO_FATAL_FAILURE. Pointers into the scene from before the call must not be used
// after it, as the scene is cleared.
void saveAndReload(const QString& path)
{
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
}

TEST_F(GarmentModifier, aGarmentWithoutDrapeLoadsDisabledAndLeavesTheGeometry)
{
    OxTestFolder folder;
    oxtest::makeGarment();
    ASSERT_NO_FATAL_FAILURE(saveAndReload(folder.filePath("plain.kys")));
    OCOModifier* modifier = loadedModifier();
    ASSERT_NE(modifier, nullptr);
    EXPECT_FALSE(modifier->isEnabled());
    EXPECT_FALSE(modifier->hasDrape());
    EXPECT_TRUE(modifier->getSavedPositions().isEmpty()) << "no positions were written";
    ASSERT_NE(loadedMesh(), nullptr);
    EXPECT_FALSE(loadedMesh()->isDrapeGeometryShown());
    // Attached before the geometry is asked for, because that evaluation runs the disabled
    // modifier, which reports once that there is no drape.
    QSignalSpy cleared(modifier, &OCOModifier::drapeCleared);
    OxNode* node = oxScene->findNode(QStringLiteral("Skirt"));
    const OxVertexMesh* world = node->getObject()->getCachedGeom(*node);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(world->getVertices(), loadedMesh()->getVertices()) << "the core's geometry, untouched";
}

TEST_F(GarmentModifier, aDrapedGarmentLoadsEnabledWithItsPositionsAndDrapeGeometry)
{
    OxTestFolder folder;
    ASSERT_NO_FATAL_FAILURE(oxtest::writeDrapedGarmentFile(folder.filePath("draped.kys")));
    ASSERT_EQ(oxScene->loadScene(folder.filePath("draped.kys")), OxScene::Ok) << oxScene->getLastError().toStdString();
    OCOModifier* modifier = loadedModifier();
    ASSERT_NE(modifier, nullptr);
    EXPECT_TRUE(modifier->isEnabled());
    EXPECT_TRUE(modifier->hasDrape());
    const QVector<float>& saved = modifier->getSavedPositions();
    // Nine vertices of three floats. The height of vertex v is at 3 * v + 1 and is -0.5 * v, so
    // vertex 4 lies at -2.
    ASSERT_EQ(saved.size(), 27);
    for (int v = 0; v < 9; ++v)
        EXPECT_EQ(saved[3 * v + 1], -0.5f * float(v));
    ASSERT_NE(loadedMesh(), nullptr);
    EXPECT_TRUE(loadedMesh()->isDrapeGeometryShown());
    const OxVertexMap* clothUVs = loadedMesh()->getClothUVMap();
    ASSERT_NE(clothUVs, nullptr);
    EXPECT_EQ(clothUVs->getLabel(), QStringLiteral("Optitex UVs"));
    // Ten values for nine vertices: the tenth, index 9, is what vertex 4 uses in facet 1, so a
    // seam has survived loading.
    EXPECT_EQ(clothUVs->getNumValues(), 10);
    EXPECT_EQ(clothUVs->getMapIndex(4, 1), 9);
    EXPECT_EQ(clothUVs->parent(), loadedMesh()) << "the mesh owns its cloth UV map";

    // The loaded positions go back into an engine mesh as far as both reach.
    CClothModel engine;
    // Five engine vertices against nine saved ones: the copy must stop at the fifth. That is
    // vertex 4, whose height, float 13, becomes -0.5 * 4 = -2.
    engine.SetPositions(std::vector<float>(3 * 5, 0.0f));
    modifier->setEngineVertices(engine.VertexArray(), engine.VertexCount());
    modifier->restoreSavedVertices();
    EXPECT_EQ(engine.Positions()[3 * 4 + 1], -2.0f);
}

// Forcing outranks disable() until an apply uses it up. That apply also records a drape, and the
// next one, with the modifier disabled, drops it and signals so.
TEST_F(GarmentModifier, aForcedModifierStaysEnabledUntilItsNextApply)
{
    oxtest::Garment garment = oxtest::makeGarment();
    OxPolyMesh mesh;
    mesh.setVertexArray(9);
    garment.modifier->forceEnable();
    garment.modifier->disable();
    EXPECT_TRUE(garment.modifier->isEnabled()) << "forced";
    garment.modifier->apply(mesh, *garment.node, 0);
    EXPECT_FALSE(garment.modifier->isForced());
    EXPECT_TRUE(garment.modifier->hasDrape());
    garment.modifier->disable();
    EXPECT_FALSE(garment.modifier->isEnabled());
    // Created only now, so the single signal counted belongs to the disabled apply below.
    QSignalSpy cleared(garment.modifier, &OCOModifier::drapeCleared);
    garment.modifier->apply(mesh, *garment.node, 0);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_FALSE(garment.modifier->hasDrape());
}

// Stitch vertices are placed only when the mesh holds exactly the base
// vertices and the added ones.
TEST_F(GarmentModifier, addedVerticesAreLeftAloneWhenTheCountsDisagree)
{
    oxtest::Garment garment = oxtest::makeGarment();
    // The expected positions are the added vertices minus the origin; an origin other than zero
    // makes a missing subtraction show.
    garment.node->setOrigin(OxVec3(0, 2, 0), false);
    oxtest::addSquareButton(*garment.model, QStringLiteral("Button"), 0.5f);
    garment.mesh->setDrapeGeometry(true, false);
    // Asked for after drape geometry is switched on; the 16 added vertices of the button are read
    // only after both steps.
    garment.shape->getEvaluationGeometry();
    const QVector<OxVec3>& added = garment.mesh->getAddedVertices();
    ASSERT_EQ(added.size(), 16);
    garment.modifier->enable();
    // Only 9 + 16 = 25 vertices match. With 24 or 26 the modifier must leave the added ones at the
    // zero they start with.
    for (int extra : {16, 15, 17}) {
        SCOPED_TRACE(extra);
        OxPolyMesh mesh;
        mesh.setVertexArray(9 + extra);
        garment.modifier->apply(mesh, *garment.node, 0);
        // added[i] is read only when extra is 16, so the round with 17 does not index past its
        // end.
        for (int i = 0; i < extra; ++i)
            EXPECT_EQ(mesh.getVertex(9 + i), extra == 16 ? added[i] - OxVec3(0, 2, 0) : OxVec3()) << "added vertex " << i;
    }
}

} // namespace
