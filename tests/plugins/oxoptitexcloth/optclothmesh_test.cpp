// The cloth mesh's drape geometry: stitch materials, button copies, the
// base counts it comes back to, and the world positions evaluation gives.
#include "cclothmodel.h"
#include "clothtest.h"
#include "cshape.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothmesh.h"
#include "optclothshape.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"

#include <QStringList>

namespace {

using ClothMesh = oxtest::ClothTest;

// The names come in material index order, so a comparison with an expected list checks the order
// and the count as well as the spelling.
QStringList materialNames(const OxShape& shape)
{
    QStringList names;
    for (int i = 0; i < shape.getNumMaterials(); ++i)
        names << shape.getMaterial(i)->getName();
    return names;
}

// Switches the drape geometry on before asking the shape for its evaluation geometry; asked the
// other way round, the shape could still give the mesh without ribbons and buttons. The result
// refers to a mesh that the shape provides, so it must not be used once the scene is cleared.
const OxPolyMesh& shownGeometry(const oxtest::Garment& garment)
{
    garment.mesh->setDrapeGeometry(true, false);
    return *qobject_cast<const OxPolyMesh*>(garment.shape->getEvaluationGeometry());
}

TEST_F(ClothMesh, stitchNamesGiveTheMaterials)
{
    // With grouping, both spellings of the left seam end in one material, "Left". Without it each
    // stitch keeps its own material and every underscore becomes a space, so the double underscore
    // in "SubSegStitch__Left_Seam" leaves two spaces in the name.
    struct Case {
        QStringList stitches;
        bool grouping;
        QStringList materials;
    } cases[] = {
        {{"Left_Seam_Symmetric", "SubSegStitch__Left_Seam"}, true, {"Left"}},
        {{"Left_Seam_Symmetric", "SubSegStitch__Left_Seam"}, false, {"Left Seam Symmetric", "SubSegStitch  Left Seam"}},
        {{"Hem"}, true, {"Hem"}},
        {{""}, true, {"Stitches"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stitches.join(',').toStdString() + (c.grouping ? " grouped" : " whole"));
        oxtest::Garment garment = oxtest::makeGarment();
        garment.mesh->setStitchGrouping(c.grouping);
        for (const QString& name : c.stitches)
            oxtest::addStitch(*garment.model, name);
        // The stitches have to be in the model and the grouping set before this call, since
        // showing the geometry is what builds the ribbons and their materials.
        const OxPolyMesh& shown = shownGeometry(garment);
        EXPECT_EQ(materialNames(*garment.shape), c.materials);
        EXPECT_GT(shown.getNumTris(), 0) << "the ribbons have faces";
        // The garment's own mesh has 9 vertices. The total has to be those plus the added ones, so
        // the ribbons share no vertex with the cloth.
        EXPECT_EQ(shown.getNumVertices(), 9 + garment.mesh->getAddedVertices().size());
        // Comes last in the pass because the checks above still read the garment's shape and mesh.
        // The next pass then starts with an empty scene.
        oxScene->clear();
    }
    EXPECT_EQ(OptClothMesh::stitchMaterialName(QString(), true, true), QStringLiteral("Buttons"));
}

TEST_F(ClothMesh, aButtonTooLargeAddsNothingAndASmallOneFourCopiesPerCorner)
{
    // The garments carry different names because both stay in the scene until the test ends.
    oxtest::Garment large = oxtest::makeGarment(QStringLiteral("Large"));
    oxtest::addSquareButton(*large.model, QStringLiteral("Button"), 150);
    const OxPolyMesh& none = shownGeometry(large);
    EXPECT_EQ(none.getNumVertices(), 9);
    // The 4 facets are the garment's own quads, so a refused button leaves neither faces nor stray
    // vertices behind.
    EXPECT_EQ(none.getNumFacets(), 4);
    EXPECT_TRUE(large.mesh->getAddedVertices().isEmpty());

    oxtest::Garment small = oxtest::makeGarment(QStringLiteral("Small"));
    oxtest::addSquareButton(*small.model, QStringLiteral("Button"), 0.5f);
    const OxPolyMesh& shown = shownGeometry(small);
    // Six button vertices, two of them repeated corners: four distinct.
    const QVector<OxVec3>& added = small.mesh->getAddedVertices();
    // Four distinct corners times four copies make 16. This has to stop the test on failure,
    // because the loop below reads up to index 4 * 3 + 3 = 15 without further checks.
    ASSERT_EQ(added.size(), 16);
    EXPECT_EQ(shown.getNumVertices(), 9 + 16);
    for (int corner = 0; corner < 4; ++corner) {
        // The copies lie corner by corner: corner 2 owns entries 8 to 11. Entries 0 and 1 of each
        // group are the front pair and entries 2 and 3 the back pair. The positions in a pair are
        // equal, yet they stay separate vertices.
        const OxVec3* copies = added.constData() + 4 * corner;
        EXPECT_EQ(copies[0], copies[1]);
        EXPECT_EQ(copies[2], copies[3]);
        EXPECT_NEAR((copies[0] - copies[2]).y, 0.5f, 1e-6f) << "half a unit behind along the normal";
    }
    // Two top and two bottom faces, and two rim faces on each of the six
    // edges that border one face only.
    EXPECT_EQ(shown.getNumTris(), 16);
    // The button's material is looked for at the end of the list, so this also holds the order in
    // which materials are added.
    EXPECT_EQ(materialNames(*small.shape).last(), QStringLiteral("Button"));
}

TEST_F(ClothMesh, offAndOnComesBackToTheBaseCountsExactly)
{
    oxtest::Garment garment = oxtest::makeGarment();
    oxtest::addStitch(*garment.model, QStringLiteral("Side_Seam"));
    oxtest::addSquareButton(*garment.model, QStringLiteral("Button"), 0.5f);
    const OxPolyMesh& first = shownGeometry(garment);
    // The counts are copied into plain numbers before the geometry is switched off, so the
    // comparison at the end does not depend on what happens to the mesh behind the reference.
    const int vertices = first.getNumVertices(), tris = first.getNumTris(), uvs = first.getUVs()->getNumValues();
    garment.mesh->setDrapeGeometry(false, true);
    const auto* base = qobject_cast<const OxPolyMesh*>(garment.shape->getEvaluationGeometry());
    // Compares pointers: with the drape geometry off, the shape evaluates to the garment's mesh
    // itself and not to a copy of it. The base counts that follow are therefore read from the same
    // object the garment holds.
    EXPECT_EQ(base, garment.mesh);
    EXPECT_EQ(base->getNumVertices(), 9);
    EXPECT_EQ(base->getNumQuads(), 4);
    EXPECT_EQ(base->getNumTris(), 0);
    EXPECT_EQ(base->getUVs()->getNumValues(), 9);
    EXPECT_EQ(garment.mesh->getBaseUVCount(), 9);
    EXPECT_EQ(garment.mesh->getBaseQuadCount(), 4);
    // The second switch-on has to add exactly as much as the first. Leftovers from the first round
    // would show here as higher vertex, face or UV counts.
    const OxPolyMesh& again = shownGeometry(garment);
    EXPECT_EQ(again.getNumVertices(), vertices);
    EXPECT_EQ(again.getNumTris(), tris);
    EXPECT_EQ(again.getUVs()->getNumValues(), uvs);
}

TEST_F(ClothMesh, aClonedMeshKeepsItsClassAndCounts)
{
    oxtest::Garment garment = oxtest::makeGarment();
    shownGeometry(garment);
    // The copy is made through the base class pointer while the drape geometry is shown. The test
    // owns it, because the clone is not part of the scene.
    std::unique_ptr<OxVertexMesh> copy(garment.mesh->clone());
    auto* cloth = qobject_cast<OptClothMesh*>(copy.get());
    // A clone that came back as a plain mesh would make the cast null, and the two reads below
    // would then go through a null pointer.
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(cloth->getBaseQuadCount(), 4);
    EXPECT_TRUE(cloth->isDrapeGeometryShown());
}

// The evaluated world mesh of a moved garment holds the engine's positions,
// the stitch ribbon's included.
TEST_F(ClothMesh, cachedGeometryOfAMovedGarmentIsTheEngines)
{
    oxtest::Garment garment = oxtest::makeGarment();
    // Origin, translation and two rotations are all different from zero, so a part of the node's
    // transform that was left out or applied in the wrong order would move the points away from
    // the engine's.
    garment.node->setOrigin(OxVec3(1, 0, 0.5f), false);
    garment.node->getXPosControl()->setValue(3);
    garment.node->getZPosControl()->setValue(-2);
    garment.node->getYRotControl()->setValue(30);
    garment.node->getXRotControl()->setValue(-15);
    // Positions are packed as x, y, z, so index 3 * v + 1 is the height. Each vertex sinks by its
    // own amount, vertex 4 by 1.0 for example, which makes swapped vertices show up as well as a
    // drape that was not applied.
    for (int v = 0; v < garment.model->VertexCount(); ++v)
        garment.model->Positions()[3 * v + 1] -= 0.25f * float(v);
    CShape* stitch = oxtest::addStitch(*garment.model, QStringLiteral("Waist"));
    garment.modifier->enable();
    garment.mesh->setDrapeGeometry(true, false);
    const OxVertexMesh* world = garment.node->getObject()->getCachedGeom(*garment.node);
    ASSERT_NE(world, nullptr);
    const CMesh3d& ribbon = *stitch->Mesh();
    // With an empty ribbon the second loop at the end would check nothing and still pass.
    ASSERT_GT(ribbon.VertexCount(), 0);
    ASSERT_EQ(world->getNumVertices(), 9 + ribbon.VertexCount());
    // Engine positions are compared with the world mesh directly, without a transform here,
    // because both are meant to be in world space. The tolerance leaves room for float rounding in
    // the node's transform.
    const auto expectAt = [world](int vertex, const float* p) {
        const OxVec3 at = world->getVertex(vertex);
        EXPECT_NEAR(at.x, p[0], 1e-4f) << "vertex " << vertex;
        EXPECT_NEAR(at.y, p[1], 1e-4f) << "vertex " << vertex;
        EXPECT_NEAR(at.z, p[2], 1e-4f) << "vertex " << vertex;
    };
    for (int v = 0; v < 9; ++v)
        expectAt(v, garment.model->Positions() + 3 * v);
    for (int v = 0; v < ribbon.VertexCount(); ++v)
        expectAt(9 + v, ribbon.Positions() + 3 * v);
}

// Engine meshes of other counts than the garment's are written as far as
// both reach (run under the address sanitizer).
TEST_F(ClothMesh, mismatchedEngineCountsNeverWritePastTheShorterArray)
{
    oxtest::Garment garment = oxtest::makeGarment();
    garment.modifier->enable();
    // One count lies below the 9 vertices of the target mesh and one above. With 4, vertices 0 to
    // 3 become (7, 7, 7) and 4 to 8 keep their default. With 40, all 9 are written and the other
    // 31 engine positions go unused.
    for (int count : {4, 40}) {
        SCOPED_TRACE(count);
        std::vector<float> positions(size_t(3 * count), 7.0f);
        garment.model->SetPositions(std::move(positions));
        // The modifier gets the array and its count again after the positions were replaced, so
        // that apply works with the count of this pass.
        garment.modifier->setEngineVertices(garment.model->VertexArray(), garment.model->VertexCount());
        OxPolyMesh mesh;
        mesh.setVertexArray(9);
        // The modifier is called directly on a mesh outside the scene, so no scene evaluation can
        // resize the mesh or refresh the engine array before the check. A result of 0 is the
        // success value.
        ASSERT_EQ(garment.modifier->apply(mesh, *garment.node, 0), 0u);
        for (int v = 0; v < 9; ++v)
            EXPECT_EQ(mesh.getVertex(v), v < count ? OxVec3(7, 7, 7) : OxVec3()) << "vertex " << v;
    }
}

} // namespace
