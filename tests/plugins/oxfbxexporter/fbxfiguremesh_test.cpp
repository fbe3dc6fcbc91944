// The figure mesh of the FBX exporter: bones appended in the figure's rest
// space, welded where a bone's vertices equal its parent's, compacted, and
// the morph buffer read through the maps.
#include "fbxtestfigure.h"
#include "lufiguremesh.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxboolproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxlevelsmesh.h"
#include "oxmap.h"
#include "oxmeshobject.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmrmmesh.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using FbxTestFigure::addBone;
using FbxTestFigure::gridMesh;

// Every test goes through the same path: build a figure, hand it to convert(), then compare the
// combined mesh with counts worked out by hand. Raw indices number the vertices as the bones are
// appended; resolveVertex() turns them into the indices left after welding and compacting.
class FbxFigureMesh : public ::testing::Test {
protected:
    OxSkeleton* newFigure()
    {
        auto* figure = new OxSkeleton(QStringLiteral("Fig"));
        figure->setLabel(QStringLiteral("Fig"));
        nodes.emplace_back(figure);
        return figure;
    }
    OxBone* bone(OxNode* parent, const QString& name, OxPolyMesh* mesh, std::initializer_list<OxMaterial*> materials = {})
    {
        OxBone* made = addBone(parent, name, mesh, materials);
        nodes.emplace_back(made);
        return made;
    }
    // A figure of two bones of 2 x 1 quads: bone0 from y 0 to 1, bone1 from `childBottom` to 2.
    OxSkeleton* twoBones(float childBottom = 1.0f)
    {
        // Each grid has 3 x 2 vertices, the bottom row 0 to 2 and the top row 3 to 5. Appended
        // after its parent, bone1 takes the raw indices 6 to 11, with its bottom row at 6 to 8.
        OxSkeleton* figure = newFigure();
        OxBone* parent = bone(figure, QStringLiteral("bone0"), gridMesh(0, 1, 0, 1, 2, 1), {skin});
        bone(parent, QStringLiteral("bone1"), gridMesh(0, 1, childBottom, 2, 2, 1), {skin});
        return figure;
    }
    // With `weld` false the work stops after the append, so a vertex keeps the raw index of its
    // bone's offset plus its local index. Options such as the bake list or the skipping of
    // invisible bones must be set on the mesh before this call.
    void convert(OxSkeleton* figure, bool weld = true, int level = -1)
    {
        mesh->setFigure(figure);
        mesh->buildShape();
        mesh->convertBones(level, -1);
        if (!weld)
            return;
        // The order matters: welding marks the vertices in the maps, and only the last step takes
        // them out and renumbers the rest.
        mesh->weldBones();
        mesh->updateUvCounts();
        mesh->removeWeldedVertices();
    }
    OxMorph* addMorph(OxBone* target, const QString& name, std::initializer_list<std::pair<int, OxVec3>> deltas)
    {
        auto* offsets = new OxMorphDeltas(name);
        // The indices are local to the target bone and go in unchecked, so a test can pass one
        // that the bone does not have.
        for (const auto& delta : deltas)
            offsets->addDelta(delta.first, delta.second);
        auto* morph = new OxMorph(offsets);
        morph->setName(name);
        target->getObject()->addModifier(morph);
        return morph;
    }
    // An empty map passes as well, so a caller that needs the vertices to be there checks their
    // count too.
    static bool isIdentity(const QVector<int>& map)
    {
        for (int i = 0; i < map.size(); ++i)
            if (map[i] != i)
                return false;
        return true;
    }

    OxDefaultMaterial* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    std::vector<std::unique_ptr<OxNode>> nodes;
    // Declared after the nodes, so it is destroyed before the figure it was given.
    std::unique_ptr<LuFigureMesh> mesh = std::make_unique<LuFigureMesh>();
};

TEST_F(FbxFigureMesh, identicalSeamsWeldAndALastBitDifferenceDoesNot)
{
    const struct {
        const char* name;
        float childBottom;
        int vertices;
        // The seam has 3 vertices, so 12 less 3 leaves 9. The next float above 1 is already a
        // different position and leaves all 12.
        int welded;
    } cases[] = {{"identical", 1.0f, 9, 3}, {"last bit", std::nextafter(1.0f, 2.0f), 12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mesh = std::make_unique<LuFigureMesh>();
        convert(twoBones(c.childBottom));
        const OxPolyMesh* combined = mesh->getGeometry();
        ASSERT_TRUE(combined);
        EXPECT_EQ(combined->getNumVertices(), c.vertices);
        EXPECT_EQ(mesh->getWeldCount(), c.welded);
        ASSERT_EQ(combined->getNumQuads(), 4);
        EXPECT_TRUE(combined->isValid());
        // The child's bottom corners lie on the seam: welded, they are the parent's top vertices 3 to 5.
        const OxQuad& childQuad = combined->getQuadsPtr()[2];
        EXPECT_EQ(childQuad.vertex[0]<6, c.welded> 0);
        EXPECT_EQ(mesh->isVertexWelded(6), c.welded > 0);
        // Raw 6 is the child's first bottom corner and lands on the parent's 3. Raw 9 is the
        // child's first top corner; it survives but moves down by the 3 removed before it, to 6.
        EXPECT_EQ(mesh->resolveVertex(6), c.welded > 0 ? 3 : 6);
        EXPECT_EQ(mesh->resolveVertex(9), c.welded > 0 ? 6 : 9);
    }
}

TEST_F(FbxFigureMesh, aLooseVertexIsRemovedAndResolvesToNoVertex)
{
    OxSkeleton* figure = twoBones();
    OxPolyMesh* child =
        static_cast<OxPolyMesh*>(figure->findBone(QStringLiteral("bone1"))->getObject()->getCurrentShape()->getGeometry());
    // No face uses this vertex. It follows the child's own 6, so its raw index is 6 + 6 = 12, and
    // it has to be added before the conversion reads the mesh.
    child->addVertex(OxVec3(5, 5, 5));
    convert(figure);
    EXPECT_EQ(mesh->getGeometry()->getNumVertices(), 9);
    // The 3 seam vertices and the loose one all count as welded, which leaves 13 - 4 = 9.
    EXPECT_EQ(mesh->getWeldCount(), 4);
    EXPECT_TRUE(mesh->isVertexWelded(12));
    EXPECT_LT(mesh->resolveVertex(12), 0);
    EXPECT_TRUE(mesh->getGeometry()->isValid());
}

TEST_F(FbxFigureMesh, resolvingFollowsChainsAndStopsAtSelfReferencesAndCycles)
{
    const struct {
        const char* name;
        QVector<int> map;
        int index;
        // A negative entry -(n + 1) refers to vertex n. In "chain", 2 holds -2 and leads to 1,
        // which holds -1 and leads to 0. In "loose", 1 holds -2 and so names itself: that entry
        // comes back as it is, still negative. Cycles and indices past the map give -1, while an
        // empty map leaves the index alone.
        int expected;
    } cases[] = {
        {"identity", {0, 1, 2}, 2, 2},  {"chain", {0, -1, -2}, 2, 0},         {"loose", {0, -2}, 1, -2},
        {"two-cycle", {-2, -1}, 0, -1}, {"three-cycle", {-2, -3, -1}, 1, -1}, {"outside", {0}, 3, -1},
        {"no map", {}, 7, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LuFigureMesh::resolve(c.map, c.index), c.expected) << c.name;
}

TEST_F(FbxFigureMesh, anInvisibleBoneGivesVerticesButNoFacesAndStillWelds)
{
    OxSkeleton* figure = twoBones();
    figure->findBone(QStringLiteral("bone1"))->getVisibilityControl()->setBoolValue(false);
    mesh->setSkipInvisible(true);
    convert(figure);
    // Only the parent's 2 quads remain, yet the child's top row stays among the 9 vertices
    // although no face uses it, unlike a vertex that was loose in its own bone.
    EXPECT_EQ(mesh->getGeometry()->getNumQuads(), 2);
    EXPECT_EQ(mesh->getWeldCount(), 3);
    EXPECT_EQ(mesh->getGeometry()->getNumVertices(), 9);
    // Welding joins positions but not UVs: both bones keep their 6 values.
    EXPECT_EQ(mesh->getGeometry()->getUVs()->getNumValues(), 12);
}

TEST_F(FbxFigureMesh, aFaceWithAMaterialOutsideTheBoneListKeepsThePreviousOne)
{
    OxSkeleton* figure = newFigure();
    auto* cloth = new OxDefaultMaterial(QStringLiteral("Cloth"));
    OxPolyMesh* grid = gridMesh(0, 3, 0, 1, 3, 1);
    grid->getQuadsPtr()[0].material = 1;
    // The bone lists two materials, so 7 is out of range. The face before it uses the second one,
    // which tells keeping the previous material apart from falling back to the first.
    grid->getQuadsPtr()[1].material = 7;
    grid->getQuadsPtr()[2].material = 0;
    bone(figure, QStringLiteral("bone0"), grid, {skin, cloth});
    convert(figure, false);
    const OxPolyShape* shape = mesh->getShape();
    ASSERT_EQ(shape->getNumMaterials(), 2);
    // Looked up by material, so the checks do not depend on the order in which the shape lists
    // them.
    const int clothIndex = shape->findMaterialIndex(cloth);
    const int skinIndex = shape->findMaterialIndex(skin);
    const OxQuad* quads = mesh->getGeometry()->getQuadsPtr();
    EXPECT_EQ(int(quads[0].material), clothIndex);
    EXPECT_EQ(int(quads[1].material), clothIndex);
    EXPECT_EQ(int(quads[2].material), skinIndex);
}

TEST_F(FbxFigureMesh, threeAndFourSidedPatchesAddThreeAndFourCorners)
{
    OxPolyMesh cage;
    for (const OxVec3& v : {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(0, 1, 0), OxVec3(2, 0, 0), OxVec3(2, 1, 0)})
        cage.addVertex(v);
    cage.beginEdit(true);
    for (const std::vector<int>& face : {std::vector<int>{0, 1, 2}, std::vector<int>{1, 3, 4, 2}}) {
        cage.startFace();
        for (int v : face)
            cage.addFaceEdge(v);
        cage.finishFace();
    }
    cage.finishEdit();
    OxSkeleton* figure = newFigure();
    bone(figure, QStringLiteral("bone0"), OxSubDMesh::fromPolyMesh(cage), {skin});
    convert(figure, false);
    const OxPolyMesh* combined = mesh->getGeometry();
    EXPECT_EQ(combined->getNumTris(), 1);
    EXPECT_EQ(combined->getNumQuads(), 1);
    // With a single bone the offset is 0, so the corner keeps the cage's own index.
    EXPECT_EQ(combined->getQuadsPtr()[0].vertex[1], 3);
}

TEST_F(FbxFigureMesh, aMorphOnTwoWeldedBonesTakesTheLaterBonesDeltaAndSkipsStrayIndices)
{
    OxSkeleton* figure = twoBones();
    OxMorph* onParent = addMorph(figure->findBone(QStringLiteral("bone0")), QStringLiteral("Bulge"), {{3, OxVec3(0, 0, 1)}});
    OxMorph* onChild = addMorph(figure->findBone(QStringLiteral("bone1")), QStringLiteral("Bulge"),
                                {{0, OxVec3(0, 0, 2)}, {50, OxVec3(9, 9, 9)}, {5, OxVec3(0, 0, 3)}});
    // Both morphs share one name, so they come out as one entry in the count below.
    mesh->setExportMorphs({onParent, onChild});
    convert(figure);
    ASSERT_EQ(mesh->getMorphCount(), 1);
    EXPECT_EQ(mesh->getMorphName(0), QStringLiteral("Bulge"));
    EXPECT_EQ(mesh->getMorphName(1), QStringLiteral("<unknown>"));
    // The 4 equals the deltas of both morphs, 1 + 3, with the stray index 50 included although it
    // moves nothing.
    EXPECT_EQ(mesh->loadMorphPositions(0), 4);
    const QVector<OxVec3>& buffer = mesh->getMorphBuffer();
    ASSERT_EQ(buffer.size(), 9);
    // The child's vertex 0 is raw 6 and resolves to 3, where its 2 replaces the parent's 1 instead
    // of adding up to 3. The child's vertex 5 is raw 11 and resolves to 8.
    EXPECT_EQ(buffer[3].z, 2.0f);
    EXPECT_EQ(buffer[8].z, 3.0f);
    for (int i : {0, 1, 2, 4, 5, 6, 7})
        EXPECT_EQ(buffer[i].x + buffer[i].y + buffer[i].z, 0.0f) << i;
    mesh->addBasePositions();
    // `buffer` is a reference, so it shows the base positions added in place: y is now the seam's
    // height and z still the delta, as the grid lies at z 0.
    EXPECT_EQ(buffer[3].y, 1.0f);
    EXPECT_EQ(buffer[3].z, 2.0f);
    // Reading the deltas leaves no load of them open.
    EXPECT_EQ(onChild->getDeltas()->getLoadCount(), 0);
    EXPECT_EQ(mesh->loadMorphPositions(3), 0);
}

TEST_F(FbxFigureMesh, bakedMorphsMoveTheFigureMeshAndLeaveTheScenesMeshAlone)
{
    OxSkeleton* figure = twoBones();
    OxBone* child = figure->findBone(QStringLiteral("bone1"));
    // The origin is moved off zero to show that it is not added to the vertices: y stays 2 below
    // instead of becoming 3.
    child->setOrigin(OxVec3(0, 1, 0));
    OxMorph* lift = addMorph(child, QStringLiteral("Lift"), {{4, OxVec3(0, 0, 1)}});
    lift->getValueChannel()->setValue(0.5f);
    mesh->setBakeMorphs({lift});
    convert(figure, false);
    // The child's vertex 4 is raw 6 + 4 = 10, and the morph's value scales its delta: 0.5 x 1.
    EXPECT_FLOAT_EQ(mesh->getGeometry()->getVertex(10).z, 0.5f);
    EXPECT_FLOAT_EQ(mesh->getGeometry()->getVertex(10).y, 2.0f);
    EXPECT_EQ(child->getObject()->getCurrentShape()->getGeometry()->getVertex(4).z, 0.0f);
}

TEST_F(FbxFigureMesh, aCancelledWeldOrMappingLeavesIdentityMapsAndEveryVertex)
{
    for (const char* step : {"Welding Bones Vertices...", "Mapping Vertex Welds..."}) {
        SCOPED_TRACE(step);
        mesh = std::make_unique<LuFigureMesh>();
        // Cancels from inside the progress signal as soon as the named step starts. The connection
        // is cut after the conversion, so it cannot cancel the step of the next round.
        const QMetaObject::Connection cancel =
            QObject::connect(oxApp, &OxApp::progressStarted, [step](const QString& text, int, bool) {
                if (text == QLatin1String(step))
                    oxApp->cancelProgress();
            });
        convert(twoBones());
        QObject::disconnect(cancel);
        EXPECT_TRUE(isIdentity(mesh->getVertexMap()));
        EXPECT_TRUE(isIdentity(mesh->getRawWeldMap()));
        EXPECT_EQ(mesh->getGeometry()->getNumVertices(), 12);
        // The child's first quad still starts at its raw corner 6, so the faces were not
        // renumbered either.
        EXPECT_EQ(mesh->getGeometry()->getQuadsPtr()[2].vertex[0], 6);
        EXPECT_FALSE(mesh->isVertexWelded(6));
    }
}

TEST_F(FbxFigureMesh, aBoneAtLevelOneContributesThatLevelAndTheSceneKeepsItsLevel)
{
    OxSkeleton* figure = newFigure();
    OxMRMMesh* levels = oxtest::makeBaseMediumLow();
    auto* leveled = new OxBone(QStringLiteral("bone0"));
    leveled->setObject(oxtest::makeMeshObject(QStringLiteral("bone0"), QStringLiteral("bone0"), levels, {skin}));
    figure->addNodeChild(leveled);
    nodes.emplace_back(leveled);
    // Noted before the conversion, which has to read another level of the same mesh and leave the
    // shown one as it was.
    const int shown = levels->getActiveFacetSetId();
    const int quadsShown = levels->getNumFacets();
    convert(figure, false, 1);
    EXPECT_EQ(mesh->getGeometry()->getNumFacets(), 2);
    EXPECT_EQ(levels->getActiveFacetSetId(), shown);
    EXPECT_EQ(levels->getNumFacets(), quadsShown);
}

} // namespace
