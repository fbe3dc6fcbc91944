// The cloth shape's working mesh (the materials' UV sets and smoothing), its
// UV maps and the repairs of a loaded shape.
#include "clothtest.h"
#include "oco.h"
#include "optclothmesh.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optmeshcorners.h"
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxmainwindowtest.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "oxvertexmap.h"

namespace {

// The garment with materials Top (the first row of quads) and Bottom (the
// second) and a second UV set of per-vertex values (x + 10, z + 10).
class ClothShape : public oxtest::ClothTest {
protected:
    // Top is added first and gets index 0, Bottom index 1; the quads' material fields hold these
    // numbers.
    void SetUp() override
    {
        oxtest::ClothTest::SetUp();
        garment = oxtest::makeGarment();
        top = new OxDefaultMaterial(QStringLiteral("Top"));
        bottom = new OxDefaultMaterial(QStringLiteral("Bottom"));
        garment.shape->addMaterial(top);
        garment.shape->addMaterial(bottom);
        // Quads 0 and 1 stay on index 0. The writes go straight into the quad array, which is why
        // SetUp ends by telling the mesh that it changed.
        garment.mesh->getQuadsPtr()[2].material = 1;
        garment.mesh->getQuadsPtr()[3].material = 1;
        // Vertex v stands in column v % 3 and row v / 3, so vertex 5 gets (12, 11). The offset of
        // 10 keeps these values apart from the mesh's first UVs, which the tests find between 0
        // and 1.
        auto* second = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("second"));
        for (int v = 0; v < 9; ++v)
            second->appendPnt2Vec(OxVec3(float(v % 3) + 10, float(v / 3) + 10, 0));
        garment.mesh->addUVSet(second);
        garment.mesh->markChanged();
    }
    // Asks the shape anew on each call, so a test may change a material between two calls and see
    // the result. Comparing the pointer with garment.mesh tells whether the shape uses the
    // geometry itself or a mesh derived from it.
    const OxPolyMesh* working() const { return qobject_cast<const OxPolyMesh*>(garment.shape->getEvaluationGeometry()); }
    // The UV the working mesh gives corner `corner` of quad `quad`.
    OxPnt2 quadUV(int quad, int corner) const
    {
        // A quad corner holds an index into the UV map, not a value, which lets one vertex have
        // different UVs on two quads.
        const OxPolyMesh* mesh = working();
        return mesh->getUVs()->getPnt2Value(mesh->getQuadsPtr()[quad].uv[corner]);
    }

    oxtest::Garment garment;
    OxMaterial* top = nullptr;
    OxMaterial* bottom = nullptr;
};

TEST_F(ClothShape, theMaterialsSmoothingAnglesGiveOneAngleOrAList)
{
    EXPECT_EQ(working(), garment.mesh) << "the defaults use the geometry itself";
    top->setSmoothingAngle(30);
    bottom->setSmoothingAngle(30);
    ASSERT_NE(working(), garment.mesh);
    EXPECT_TRUE(working()->hasCreaseAngle());
    EXPECT_EQ(working()->getCreaseAngle(0, 60), 30.0f);
    EXPECT_EQ(working()->getCreaseAngle(7, 60), 30.0f) << "one angle for every facet";
    // Two different angles give a list with an entry per material: index 1 reads Bottom's 45
    // although quad 1 is on Top, and index 7 falls back to the 60 passed in.
    bottom->setSmoothingAngle(45);
    EXPECT_EQ(working()->getCreaseAngle(0, 60), 30.0f);
    EXPECT_EQ(working()->getCreaseAngle(1, 60), 45.0f);
    EXPECT_EQ(working()->getCreaseAngle(7, 60), 60.0f) << "past the list, the default";
    bottom->setSmoothing(false);
    EXPECT_EQ(working()->getCreaseAngle(1, 60), 0.0f);
    // Once the angles and the smoothing are back as they began, the shape returns the geometry
    // itself and not an equal copy.
    top->setSmoothingAngle(OxMaterial::kDefaultSmoothingAngle);
    bottom->setSmoothing(true);
    bottom->setSmoothingAngle(OxMaterial::kDefaultSmoothingAngle);
    EXPECT_EQ(working(), garment.mesh);
}

TEST_F(ClothShape, aMaterialOnTheSecondUVSetGetsItsValuesWithSeamsWhereGroupsMeet)
{
    bottom->getUVSetControl()->setValue(1);
    ASSERT_NE(working(), garment.mesh);
    // Vertex 3 is a corner of quad 0 (Top) and quad 2 (Bottom).
    EXPECT_EQ(quadUV(0, 3), OxPnt2(0, 0.5f));
    // Vertex 3 reads (0 + 10, 1 + 10) from the second set here, while quad 0 still reads the first
    // set's value for it.
    EXPECT_EQ(quadUV(2, 0), OxPnt2(10, 11));
    EXPECT_EQ(quadUV(3, 2), OxPnt2(12, 12));
    EXPECT_EQ(quadUV(1, 1), OxPnt2(1, 0));
    EXPECT_EQ(working()->getNumVertices(), 9);
}

TEST_F(ClothShape, fewerUVSetsThanGroupsWarnAndChangeNothing)
{
    oxtest::Garment single = oxtest::makeGarment(QStringLiteral("Single"));
    auto* only = new OxDefaultMaterial(QStringLiteral("Only"));
    single.shape->addMaterial(only);
    // The mesh now has groups 0 and 1 but the shape has one material, so the list of UV sets is
    // one item short.
    single.mesh->getQuadsPtr()[3].material = 1;
    single.mesh->addUVSet(new OxVertexMap(OxMap::Pnt2Map));
    only->getUVSetControl()->setValue(1);
    oxtest::WarningCatcher catcher;
    const auto* mesh = qobject_cast<const OxPolyMesh*>(single.shape->getEvaluationGeometry());
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(catcher.warnings().join('\n').contains(
        QStringLiteral("UV Set iterator passed to OxPolyMesh::createAlternateUVMesh() must have at least as many items "
                       "as the material group list.")));
    EXPECT_EQ(mesh->getUVs()->getPnt2Value(mesh->getQuadsPtr()[3].uv[0]), OxPnt2(0.5f, 0.5f)) << "the geometry's own UVs";
    EXPECT_EQ(mesh->getUVs()->getNumValues(), 9);
}

// Facets are numbered across triangles, quads and polygons, as the vertex
// maps' discontinuities are: a quad after a triangle is facet 1.
TEST(MeshCorners, facetsAreNumberedAcrossTheirKinds)
{
    OxPolyMesh mesh;
    for (int v = 0; v < 5; ++v)
        mesh.addVertex(OxVec3(float(v), float(v % 2), 0));
    mesh.addUVSet(new OxMap(OxMap::Pnt2Map));
    mesh.getUVs()->setNumValues(5);
    mesh.beginEdit(true);
    // The triangle and the quad share vertices 1 and 2. A corner's UV index equals its vertex
    // index, so the mesh itself has no seam; the only one is in the map below.
    for (const std::vector<int>& facet : {std::vector<int>{0, 1, 2}, std::vector<int>{1, 3, 4, 2}}) {
        mesh.startFace();
        for (int v : facet)
            mesh.addFaceEdge(v, v);
        ASSERT_TRUE(mesh.finishFace());
    }
    mesh.finishEdit();
    OxVertexMap seam(OxMap::Pnt2Map);
    for (int v = 0; v < 5; ++v)
        seam.appendPnt2Vec(OxVec3(float(v), 0, 0));
    // appendPnt2Vec returns the new value's index, 5, and vertex 1 is made to use it on facet 1
    // alone.
    seam.setDctIndex(1, 1, seam.appendPnt2Vec(OxVec3(9, 9, 0)));
    std::vector<OxPnt2> vertexOne;
    forEachCorner(mesh, [&](const OptMeshCorner& corner) {
        if (corner.vertex == 1)
            vertexOne.push_back(cornerValue(seam, corner));
        if (corner.kind == 1)
            EXPECT_EQ(corner.facet, 1);
    });
    // The triangle comes first and gives vertex 1's plain value, then the quad gives the seam's.
    // Were the quad numbered 0 among its own kind, the lookup would miss the seam and give (1, 0)
    // twice.
    EXPECT_EQ(vertexOne, (std::vector<OxPnt2>{OxPnt2(1, 0), OxPnt2(9, 9)}));
}

// A number and the word shape, each after an underscore, are cut from the end, whatever the case
// of the word: Dress_12_SHAPE gives Dress. Without a true number the name stays whole, as with
// Dress_shape and Coat_a1_shape.
TEST(ClothShapeLabel, aLoadedShapesLabelComesFromItsName)
{
    const struct {
        const char* name;
        const char* label;
    } cases[] = {{"Skirt_3_shape", "Skirt"},
                 {"Dress_12_SHAPE", "Dress"},
                 {"Dress_shape", "Dress_shape"},
                 {"shape", ""},
                 {"_shape", ""},
                 {"Coat_a1_shape", "Coat_a1_shape"}};
    for (const auto& c : cases)
        EXPECT_EQ(OptClothShape::labelFromName(QLatin1String(c.name)), QLatin1String(c.label)) << c.name;
}

TEST_F(ClothShape, aLoadedShapeGetsItsLabelAndOwner)
{
    OxTestFolder folder;
    garment.shape->setName(QStringLiteral("Skirt_3_shape"));
    garment.shape->setLabel(QStringLiteral("Shape"));
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("label.kys")));
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(folder.filePath("label.kys")), OxScene::Ok) << oxScene->getLastError().toStdString();
    // After the clear, the fixture's garment pointers belong to the old scene, so the shape is
    // looked up in the loaded one.
    auto* shape = qobject_cast<OptClothShape*>(oxScene->findNode(QStringLiteral("Skirt"))->getObject()->getShape(0));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getLabel(), QStringLiteral("Skirt"));
    EXPECT_EQ(shape->getClothMesh()->getOwner(), shape);
}

// Earlier files store the garment's cloth map with its simulation data; a
// loaded shape makes the cloth mesh's UV set of it.
TEST_F(ClothShape, theSimulationDatasClothMapBecomesTheClothUVSet)
{
    auto* clothMap = new OxMap(OxMap::Pnt2Map);
    for (int v = 0; v < 9; ++v)
        clothMap->appendPnt2Value(OxPnt2(float(v), 0));
    garment.data->setClothMap(clothMap);
    garment.shape->postLoadFile(nullptr);
    const OxVertexMap* clothUVs = garment.mesh->getClothUVMap();
    ASSERT_NE(clothUVs, nullptr);
    EXPECT_EQ(clothUVs->getName(), QStringLiteral("optitexUVSet"));
    EXPECT_EQ(clothUVs->getLabel(), QStringLiteral("Optitex UVs"));
    EXPECT_EQ(clothUVs->getPnt2Value(clothUVs->getMapIndex(5, 1)), OxPnt2(5, 0));
}

// A seam: vertex 3 uses UV 9 on quad 2 and UV 3 elsewhere.
TEST_F(ClothShape, aSeamedMapGivesTheSeamsVerticesDiscontinuousValues)
{
    // The mesh has nine UVs, 0 to 8, so the appended one gets index 9, which quad 2 then uses for
    // its corner at vertex 3.
    garment.mesh->getUVs()->appendPnt2Value(OxPnt2(7, 7));
    garment.mesh->getQuadsPtr()[2].uv[0] = 9;
    // Indexed like the mesh's UVs, so it needs ten values. Value i is (i, i), which shows in the
    // result which index was read.
    OxMap seamed(OxMap::Pnt2Map);
    for (int i = 0; i < 10; ++i)
        seamed.appendPnt2Value(OxPnt2(float(i), float(i)));
    std::unique_ptr<OxVertexMap> set(garment.shape->generateUVSetFromMap(&seamed));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getPnt2Value(set->getMapIndex(3, 0)), OxPnt2(3, 3));
    EXPECT_EQ(set->getPnt2Value(set->getMapIndex(3, 2)), OxPnt2(9, 9)) << "facet 2 across the seam";
    EXPECT_EQ(set->getNumDiscontinuousVerts(), 1);
    OxMap empty(OxMap::Pnt2Map);
    EXPECT_EQ(garment.shape->generateUVSetFromMap(&empty), nullptr);
}

TEST_F(ClothShape, rebuildingTheBaseMapCopiesASetOrSaysWhyNot)
{
    garment.shape->rebuildBaseMap(5);
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Invalid UV Set Index passed to rebuild cloth map, no action taken.")));
    // Set 1 is the fixture's second set; its values are copied into the mesh's active UVs, vertex
    // by vertex.
    garment.shape->rebuildBaseMap(1);
    const OxMap* active = garment.mesh->getUVs();
    for (int v = 0; v < 9; ++v)
        EXPECT_EQ(active->getPnt2Value(v), OxPnt2(float(v % 3) + 10, float(v / 3) + 10)) << "vertex " << v;
    OptClothShape bare;
    bare.setPolyMesh(nullptr);
    bare.rebuildBaseMap(0);
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Null reference mesh passed to rebuild cloth map, no action taken.")));
}

} // namespace
