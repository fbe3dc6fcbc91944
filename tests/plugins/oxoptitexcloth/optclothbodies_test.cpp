/*
 * Exports scene nodes and cloth meshes to the cloth engine and compares the engine meshes with
 * their sources. Most tests add a node, call exportCollisionBodies and look the body up in
 * clothSceneGraph() by a name that ends in its vertex count; a second export then shows whether
 * the body was updated or rebuilt. The cloth tests call the mesh builders directly with a CMesh3d
 * of their own. The scene graph is shared state, so tests that count shapes rely on what the
 * fixture and their own setup put there.
 */
#include "cclothmodel.h"
#include "clothtest.h"
#include "cmesh3d.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "drapescene.h"
#include "oco.h"
#include "optclothbodies.h"
#include "optclothengine.h"
#include "optclothmesh.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxskeleton.h"
#include "oxsubdmesh.h"
#include "oxvertexmap.h"

#include <vector>

namespace {

using oxtest::ClothTest;

// A unit square of one quad over vertices 0..3 and one triangle (0, 1, 3),
// UV corners 10 + vertex, and `vertices` vertices in all.
OxPolyMesh* makeSquare(int vertices = 4)
{
    // The caller gets the only pointer and must pass the mesh on or free it. Fewer than four
    // vertices would not hold the corners set below.
    auto* mesh = new OxPolyMesh;
    mesh->setVertexArray(vertices);
    const OxVec3 corners[4] = {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(1, 1, 0), OxVec3(0, 1, 0)};
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // Fourteen values make the indices 10 to 13 valid. UV indices thus differ from vertex indices,
    // and a mix-up of the two shows in the tests.
    for (int i = 0; i < 14; ++i)
        uvs->appendPnt2Value(OxPnt2(float(i), 0));
    for (int i = 0; i < 4; ++i)
        mesh->setVertex(i, corners[i]);
    mesh->addUVSet(uvs);
    mesh->beginEdit(true);
    // The triangle comes first, so engine face 0 is the triangle and faces 1 and 2 are the halves
    // of the quad.
    for (const std::vector<int>& face : {std::vector<int>{0, 1, 3}, std::vector<int>{0, 1, 2, 3}}) {
        mesh->startFace();
        for (int corner : face)
            mesh->addFaceEdge(corner, 10 + corner);
        mesh->finishFace();
    }
    mesh->finishEdit();
    return mesh;
}

// Flattens the corner indices, three per face in face order, so that a whole mesh compares with
// one list.
std::vector<int> faces(const CMesh3d& mesh, bool uv)
{
    std::vector<int> corners;
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const int* face = uv ? mesh.UVFace(f) : mesh.Face(f);
        corners.insert(corners.end(), face, face + 3);
    }
    return corners;
}

// Compares with the evaluated mesh, not the node's own, so the node's placement is included. A
// differing count ends the helper before the loop could read past the shorter mesh.
void expectPositions(const CMesh3d& mesh, const OxVertexMesh& expected)
{
    ASSERT_EQ(mesh.VertexCount(), expected.getNumVertices());
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const OxVec3 v = expected.getVertex(i);
        EXPECT_NEAR(mesh.Positions()[i * 3], v.x, 1e-4) << i;
        EXPECT_NEAR(mesh.Positions()[i * 3 + 1], v.y, 1e-4) << i;
        EXPECT_NEAR(mesh.Positions()[i * 3 + 2], v.z, 1e-4) << i;
    }
}

// The figure's label leads the body's name, and the 812 at its end is the vertex count given to
// makeSquare.
TEST_F(ClothTest, BonesAreNamedAfterTheirFigureAndUpdatedInPlace)
{
    auto* figure = new OxSkeleton(QStringLiteral("Woman"));
    figure->setLabel(QStringLiteral("Woman"));
    oxScene->addNode(figure);
    OxBone* chest = oxtest::addMeshNode<OxBone>(QStringLiteral("Chest"), makeSquare(812), figure);
    figure->getXPosControl()->setValue(2.0f);

    exportCollisionBodies({chest}, false, false, 0.1f, true);
    CShape* body = clothSceneGraph().FindShape("Woman__Chest__Chest__Chest__812");
    ASSERT_NE(body, nullptr);
    CMesh3d* mesh = body->Mesh();
    EXPECT_TRUE(mesh->IsCollider());
    expectPositions(*mesh, *chest->getObject()->getCachedGeom(*chest));
    // Float 3 is the x of vertex 1, which is 1 in the square; with the figure at 2 it becomes 3,
    // and with the figure at 5 it becomes 6.
    EXPECT_FLOAT_EQ(mesh->Positions()[3], 3.0f);

    // The same time again: the same body and mesh; a later pose moves them.
    figure->getXPosControl()->setValue(5.0f);
    exportCollisionBodies({chest}, false, false, 0.1f, true);
    // Equal pointers and a shape count of 1 show that the second export wrote into the existing
    // body. Whoever holds the body or its mesh may keep doing so while the vertex count stays the
    // same.
    EXPECT_EQ(clothSceneGraph().FindShape("Woman__Chest__Chest__Chest__812"), body);
    EXPECT_EQ(body->Mesh(), mesh);
    EXPECT_FLOAT_EQ(mesh->Positions()[3], 6.0f);
    EXPECT_EQ(clothSceneGraph().ShapeCount(), 1);
}

TEST_F(ClothTest, BodiesSplitQuadsAndFollowTheNodeInVelocityMode)
{
    OxNode* prop = oxtest::addMeshNode<OxNode>(QStringLiteral("Box"), makeSquare());
    exportCollisionBodies({prop}, false, false, 0.5f, true);
    CShape* body = clothSceneGraph().FindShape("Box__Box__Box__4");
    ASSERT_NE(body, nullptr);
    // The triangle passes through as it is; the quad (0, 1, 2, 3) is cut along 0-2 into (0, 1, 2)
    // and (2, 3, 0). The UV corners are cut the same way, each 10 higher.
    EXPECT_EQ(faces(*body->Mesh(), false), (std::vector<int>{0, 1, 3, 0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(faces(*body->Mesh(), true), (std::vector<int>{10, 11, 13, 10, 11, 12, 12, 13, 10}));
    EXPECT_EQ(body->Mesh()->UVCount(), 14);
    // A colliding body has vertices but no particles, unlike the cloth meshes further down.
    EXPECT_EQ(body->Mesh()->ParticleCount(), 0);

    // Moved by 1 in x over a step of 0.5: a velocity of 2, positions kept.
    prop->getXPosControl()->setValue(1.0f);
    exportCollisionBodies({prop}, false, true, 0.5f, false);
    const CMesh3d* mesh = body->Mesh();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(mesh->Velocities()[i * 3], 2.0f) << i;
        EXPECT_FLOAT_EQ(mesh->Velocities()[i * 3 + 1], 0.0f) << i;
    }
    // Velocity mode leaves the stored positions where the step began; the node's move appears only
    // in the velocities.
    EXPECT_FLOAT_EQ(mesh->Positions()[0], 0.0f);
    // A step of 0 leaves nothing to divide the movement by, and the call returns false. Without an
    // object the result depends on the third argument: false gives true, and true gives false.
    EXPECT_FALSE(updateEngineVertices(prop->getObject(), body, true, true, 0.0f));
    EXPECT_TRUE(updateEngineVertices(nullptr, body, false, false, 0.1f));
    EXPECT_FALSE(updateEngineVertices(nullptr, body, true, false, 0.1f));
}

// Updating in place needs equal vertex counts. Here the engine mesh is cut to three vertices while
// the body's name still says four, so the body is found but no longer fits.
TEST_F(ClothTest, ABodyOfAnotherVertexCountIsRebuilt)
{
    OxNode* prop = oxtest::addMeshNode<OxNode>(QStringLiteral("Box"), makeSquare());
    exportCollisionBodies({prop}, false, false, 0.1f, true);
    CShape* body = clothSceneGraph().FindShape("Box__Box__Box__4");
    ASSERT_NE(body, nullptr);
    const float three[9] = {0, 0, 0, 1, 0, 0, 1, 1, 0};
    body->Mesh()->SetPositions(three, 3);
    exportCollisionBodies({prop}, false, false, 0.1f, true);
    // Looked up again because a rebuild may replace the shape; the earlier pointer must not be
    // used past the export.
    body = clothSceneGraph().FindShape("Box__Box__Box__4");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mesh()->VertexCount(), 4);
    EXPECT_EQ(clothSceneGraph().ShapeCount(), 1);
}

// A garment already has its engine model, so listing it as a body turns that model into a collider
// and adds no shape. A node without geometry and a null entry are passed over.
TEST_F(ClothTest, AGarmentInTheListOnlyCollides)
{
    oxtest::Garment garment = oxtest::makeGarment();
    garment.node->ensureNodeData();
    // Counted after the garment and its node data exist, so that only shapes added by the export
    // could change the number.
    const int shapes = clothSceneGraph().ShapeCount();
    ASSERT_FALSE(garment.model->IsCollider());
    OxNode* nodeWithout = oxtest::addMeshNode<OxNode>(QStringLiteral("Empty"), nullptr);
    exportCollisionBodies({garment.node, nodeWithout, nullptr}, false, false, 0.1f, true);
    EXPECT_TRUE(garment.model->IsCollider());
    EXPECT_EQ(clothSceneGraph().ShapeCount(), shapes);
}

// Every face of the body's engine mesh faces away from `centre`.
void expectFacingAwayFrom(const CMesh3d& mesh, const OxVec3& centre)
{
    auto at = [&](int v) { return OxVec3(mesh.Positions()[v * 3], mesh.Positions()[v * 3 + 1], mesh.Positions()[v * 3 + 2]); };
    int inward = 0;
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        const int* c = mesh.Face(f);
        // The cross product of two edges points to the side from which the corners run
        // counterclockwise. A negative product with the line from the centre to the face's middle
        // means that the face looks inward. This works for boxes and balls, whose faces are all
        // seen from their centre, not for arbitrary shapes.
        const OxVec3 normal = (at(c[1]) - at(c[0])).cross(at(c[2]) - at(c[0]));
        const OxVec3 middle = (at(c[0]) + at(c[1]) + at(c[2])) / 3.0f;
        // Counted rather than checked face by face, so a body turned the wrong way gives one
        // message instead of one per face.
        inward += normal.dot(middle - centre) < 0 ? 1 : 0;
    }
    EXPECT_EQ(inward, 0) << "of " << mesh.FaceCount() << " faces of " << mesh.Name();
}

// The engine keeps cloth on the side a body's winding faces: a closed part
// wound inside out (the sample figure's boxes are) is handed over turned
// round, with its UV corners; open parts and outward ones keep their winding.
TEST_F(ClothTest, ClosedBodiesReachTheEngineFacingOutward)
{
    OxNode* crate = oxtest::addBox(QStringLiteral("Crate")); // the unit box, wound inward
    // Split at a seam and at the poles, with UV corners equal to the vertex
    // corners; a negative radius turns a ball inside out.
    OxNode* ball = oxtest::addSphere(QStringLiteral("Ball"), 2, OxVec3(5, 0, 0), 9, 5);
    OxNode* inverted = oxtest::addSphere(QStringLiteral("Inverted"), -2, OxVec3(0, 5, 0), 9, 5);
    exportCollisionBodies({crate, ball, inverted}, false, false, 0.1f, true);
    // The vertex counts in the names come from the shapes: 8 for the box and 9 * 5 = 45 for each
    // ball.
    CShape* box = clothSceneGraph().FindShape("Crate__Crate__Crate__8");
    CShape* sphere = clothSceneGraph().FindShape("Ball__Ball__Ball__45");
    CShape* turned = clothSceneGraph().FindShape("Inverted__Inverted__Inverted__45");
    ASSERT_TRUE(box && sphere && turned);
    // Six quads give twelve triangles. Each is turned by swapping its last two corners, so (0, 1,
    // 3) and (3, 2, 0) become (0, 3, 1) and (3, 0, 2).
    ASSERT_EQ(box->Mesh()->FaceCount(), 12);
    expectFacingAwayFrom(*box->Mesh(), OxVec3(0.5f, 0.5f, 0.5f));
    expectFacingAwayFrom(*sphere->Mesh(), OxVec3(5, 0, 0));
    expectFacingAwayFrom(*turned->Mesh(), OxVec3(0, 5, 0));
    // The ball's UV corners equal its vertex corners, so the two lists stay equal only if both are
    // turned alike.
    EXPECT_EQ(faces(*turned->Mesh(), true), faces(*turned->Mesh(), false)) << "UV corners follow";
    // The first quad (0, 1, 3, 2) of the box, turned: (0, 3, 1) and (3, 0, 2).
    EXPECT_EQ(std::vector<int>(box->Mesh()->Face(0), box->Mesh()->Face(0) + 6), (std::vector<int>{0, 3, 1, 3, 0, 2}));

    // Updated in place, the turned faces stay turned.
    crate->getYPosControl()->setValue(3.0f);
    // The box now spans 3 to 4 in y, hence the centre at 3.5. An update that put back the source
    // winding would make all twelve faces look inward.
    exportCollisionBodies({crate}, false, false, 0.1f, true);
    EXPECT_EQ(clothSceneGraph().FindShape("Crate__Crate__Crate__8"), box);
    expectFacingAwayFrom(*box->Mesh(), OxVec3(0.5f, 3.5f, 0.5f));
}

TEST_F(ClothTest, ClothMeshesExportOnlyTheirBaseGeometry)
{
    oxtest::Garment garment = oxtest::makeGarment();
    OptClothMesh& mesh = *garment.mesh;
    // Takes the mesh's present counts as the base, so it has to run before the stitch geometry is
    // added; otherwise the extra vertices would count as base.
    mesh.restoreBaseCounts(mesh);
    // Stitch geometry added after the base: two vertices and a triangle.
    mesh.addVertex(OxVec3(5, 5, 5));
    mesh.addVertex(OxVec3(6, 5, 5));
    mesh.beginEdit();
    // The triangle joins base vertex 8 to the new vertices 9 and 10, so exporting it without them
    // would leave indices out of range.
    mesh.startFace();
    for (int corner : {8, 9, 10})
        mesh.addFaceEdge(corner);
    mesh.finishFace();
    mesh.finishEdit();
    ASSERT_EQ(mesh.getNumTris(), 1);
    CMesh3d target;
    buildEngineMesh(&mesh, &target, true, false);
    // The base is a grid of nine vertices and four quads, which makes eight faces; a ninth face
    // would be the stitch triangle.
    EXPECT_EQ(target.VertexCount(), 9);
    EXPECT_EQ(target.ParticleCount(), 9);
    EXPECT_EQ(target.FaceCount(), 8);
}

TEST_F(ClothTest, SubdivisionShapesGiveTwoFacesPerPatch)
{
    // Held here because fromPolyMesh only gets a reference to it; the subdivision mesh it returns
    // is what goes to the node.
    std::unique_ptr<OxPolyMesh> square(makeSquare());
    OxNode* prop = oxtest::addMeshNode<OxNode>(QStringLiteral("Cushion"), OxSubDMesh::fromPolyMesh(*square));
    exportCollisionBodies({prop}, false, false, 0.1f, true);
    CShape* body = clothSceneGraph().FindShape("Cushion__Cushion__Cushion__4");
    ASSERT_NE(body, nullptr);
    const auto* subd = qobject_cast<const OxSubDMesh*>(prop->getObject()->getCurrentShape()->getGeometry());
    ASSERT_NE(subd, nullptr);
    // Taken from the shape's own patch list, so the check does not depend on how many patches the
    // square is divided into.
    EXPECT_EQ(body->Mesh()->FaceCount(), 2 * subd->getPatches().size());
}

} // namespace

namespace {

TEST_F(ClothTest, TheEngineTakesTheClothUVMapWithItsSeams)
{
    oxtest::Garment garment = oxtest::makeGarment();
    // One point per grid vertex, and the middle column split for the quads
    // right of it (facets 1 and 3).
    auto* clothMap = new OxVertexMap(OxMap::Pnt2Map, QStringLiteral("cloth"));
    // Values 0 to 8 belong to the vertices of the same number, and 9 to 11 are the second copies
    // for the middle column. Sixteenths are exact in a float.
    for (int i = 0; i < 12; ++i)
        clothMap->appendPnt2Value(OxPnt2(float(i) / 16, 0.5f));
    // The arguments are vertex, facet and value. Vertex 4 touches both quads right of the seam and
    // so needs an entry for each; vertices 1 and 7 touch one each.
    ASSERT_TRUE(clothMap->setDctIndex(1, 1, 9));
    ASSERT_TRUE(clothMap->setDctIndex(4, 1, 10));
    ASSERT_TRUE(clothMap->setDctIndex(4, 3, 10));
    ASSERT_TRUE(clothMap->setDctIndex(7, 3, 11));
    garment.mesh->setClothUVMap(clothMap);

    CMesh3d target;
    CShape* engineShape = clothSceneGraph().FindShape("Skirt");
    buildEngineShapeMesh(garment.node->getObject(), engineShape, false, &target, false, false);
    EXPECT_EQ(target.ParticleCount(), 9) << "an existing mesh gets particles";
    ASSERT_EQ(target.UVCount(), 12);
    EXPECT_FLOAT_EQ(target.UVPoints()[9 * 2], 9.0f / 16);
    // Facet f becomes engine faces 2f and 2f + 1. Vertex 1 shows the seam: face 0, left of it,
    // uses value 1, while face 2, right of it, uses value 9. The vertex indices are the same on
    // both sides, so the cloth stays joined there.
    struct Row {
        int face;
        std::vector<int> vertices, uvs;
    };
    const Row rows[] = {
        {0, {0, 1, 4}, {0, 1, 4}}, {1, {4, 3, 0}, {4, 3, 0}},  {2, {1, 2, 5}, {9, 2, 5}},   {3, {5, 4, 1}, {5, 10, 9}},
        {4, {3, 4, 7}, {3, 4, 7}}, {6, {4, 5, 8}, {10, 5, 8}}, {7, {8, 7, 4}, {8, 11, 10}},
    };
    ASSERT_EQ(target.FaceCount(), 8);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.face);
        EXPECT_EQ(std::vector<int>(target.Face(row.face), target.Face(row.face) + 3), row.vertices);
        EXPECT_EQ(std::vector<int>(target.UVFace(row.face), target.UVFace(row.face) + 3), row.uvs);
    }
}

} // namespace
