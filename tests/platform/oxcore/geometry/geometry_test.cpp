/*
 * Checks face building, sharing of meshes between shapes, map files and subdivision on small
 * hand-made meshes. Most tests start from twoQuads, whose six vertices and six UVs share their
 * indices, and change it through the edit calls: beginEdit, then startFace, addFaceEdge for each
 * corner and finishFace for each face, then finishEdit. Results are compared with counts and
 * positions worked out by hand, or with a second mesh built from scratch.
 */
#include "oxenumproperty.h"
#include "oxgeommapper.h"
#include "oxmap.h"
#include "oxmeshface.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"
#include "oxtsharedpointer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two quads in groups "left" and "right" over six vertices, with UVs.
OxTSharedPointer<OxPolyMesh> twoQuads()
{
    // Vertex i is in column i % 3 and row i / 3, so vertex 4 is at (1, 1). The two quads share the
    // edge between 1 and 4.
    OxTSharedPointer<OxPolyMesh> mesh(new OxPolyMesh);
    auto* uvs = new OxMap;
    for (int i = 0; i < 6; ++i) {
        mesh->addVertex(OxVec3(float(i % 3), float(i / 3), 0));
        uvs->appendPnt2Value(OxPnt2(float(i % 3) / 2, float(i / 3)));
    }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    const int quads[2][4] = {{0, 1, 4, 3}, {1, 2, 5, 4}};
    const char* groups[2] = {"left", "right"};
    for (int q = 0; q < 2; ++q) {
        mesh->activateFaceGroup(QString::fromLatin1(groups[q]));
        // Active groups add up until they are switched off; without this the second quad would be
        // in both groups.
        mesh->deactivateFaceGroup(QString::fromLatin1(groups[1 - q]));
        mesh->activateMaterial(q);
        mesh->startFace();
        for (int v : quads[q])
            mesh->addFaceEdge(v, v);
        EXPECT_TRUE(mesh->finishFace());
    }
    mesh->finishEdit();
    return mesh;
}

} // namespace

// Indices 0 to 5 are valid for vertices and UVs alike. A refused face leaves nothing behind: the
// next one starts afresh and the mesh keeps its two quads.
TEST(PolyMesh, facesOutsideTheArraysAreRefused)
{
    OxTSharedPointer<OxPolyMesh> mesh = twoQuads();
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> corners;
    };
    const Case cases[] = {{"two corners", {{0, 0}, {1, 1}}},
                          {"missing vertex", {{0, 0}, {1, 1}, {6, 2}}},
                          {"missing UV", {{0, 0}, {1, 1}, {2, 9}}},
                          {"negative vertex", {{-1, 0}, {1, 1}, {2, 2}}}};
    // Without the argument true the edit keeps the facets that are already there.
    mesh->beginEdit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mesh->startFace();
        for (const auto& corner : c.corners)
            mesh->addFaceEdge(corner.first, corner.second);
        EXPECT_FALSE(mesh->finishFace());
    }
    mesh->finishEdit();
    EXPECT_EQ(mesh->getNumFacets(), 2);
    EXPECT_TRUE(mesh->isValid());
}

// Facets a builder hands over whole (and a loaded file's) are checked corner
// by corner against the vertex, UV and normal counts: one bad corner anywhere
// makes the mesh invalid, and the problem names the kind of facet.
TEST(PolyMesh, everyCornerOfTakenFacetsIsChecked)
{
    struct Case {
        const char* what;
        OxTriangle tri;
        OxQuad quad;
        const char* problem;
    };
    // A facet lists vertices, UVs, normals and a material. For UVs and normals -1 means none, so
    // -2 is the first bad value below; a vertex has no such exception. The mesh has no normals, so
    // even normal 0 is a missing one.
    const OxTriangle goodTri{{0, 1, 4}, {0, 1, -1}, {-1, -1, -1}, 0};
    const OxQuad goodQuad{{1, 2, 5, 4}, {1, 2, 5, 4}, {-1, -1, -1, -1}, 1};
    const Case cases[] = {
        {"all corners inside", goodTri, goodQuad, nullptr},
        {"a triangle's missing vertex", {{0, 1, 6}, {0, 1, -1}, {-1, -1, -1}, 0}, goodQuad, "a triangle"},
        {"a triangle's missing UV", {{0, 1, 4}, {0, 6, -1}, {-1, -1, -1}, 0}, goodQuad, "a triangle"},
        {"a quad's missing normal", goodTri, {{1, 2, 5, 4}, {1, 2, 5, 4}, {-1, -1, 0, -1}, 1}, "a quad"},
        {"a quad's negative vertex", goodTri, {{1, 2, 5, -1}, {1, 2, 5, 4}, {-1, -1, -1, -1}, 1}, "a quad"},
        {"a quad's UV below none", goodTri, {{1, 2, 5, 4}, {1, -2, 5, 4}, {-1, -1, -1, -1}, 1}, "a quad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OxTSharedPointer<OxPolyMesh> mesh = twoQuads();
        // The facets are put in as they are, and isValid finds the bad corner afterwards. The quad
        // under test stands second, behind a good one, so the check has to go past the first.
        mesh->takeFacets({c.tri}, {goodQuad, c.quad});
        QString problem;
        EXPECT_EQ(mesh->isValid(&problem), c.problem == nullptr);
        if (c.problem)
            EXPECT_TRUE(problem.startsWith(QLatin1String(c.problem))) << problem.toStdString();
    }
}

// Polygons appended after the quads are cut back with their corners; a
// count at or past the end changes nothing.
TEST(PolyMesh, polygonsAreCutBackToACountWithTheirCorners)
{
    OxTSharedPointer<OxPolyMesh> mesh = twoQuads();
    mesh->beginEdit();
    for (const std::vector<int>& polygon : {std::vector<int>{0, 1, 2, 5, 4}, std::vector<int>{0, 1, 2, 5, 4, 3}}) {
        mesh->startFace();
        for (int v : polygon)
            mesh->addFaceEdge(v, v);
        ASSERT_TRUE(mesh->finishFace());
    }
    mesh->finishEdit();
    ASSERT_EQ(mesh->getNumPolys(), 2);
    // There are two polygons, so a count of 5 must not add empty ones.
    mesh->setNumPolys(5);
    EXPECT_EQ(mesh->getNumPolys(), 2);
    mesh->setNumPolys(1);
    EXPECT_EQ(mesh->getNumPolys(), 1);
    EXPECT_EQ(mesh->getNumQuads(), 2);
    EXPECT_TRUE(mesh->isValid());
    // A mesh built with the first polygon alone is the yardstick: no trace of the second one's six
    // corners may show in the comparison.
    OxTSharedPointer<OxPolyMesh> expected = twoQuads();
    expected->beginEdit();
    ASSERT_TRUE(oxtest::addFace(*expected, {0, 1, 2, 5, 4}, true));
    expected->finishEdit();
    EXPECT_TRUE(mesh->sameFacetsAs(*expected));
    mesh->setNumPolys(0);
    EXPECT_EQ(mesh->getNumPolys(), 0);
    EXPECT_TRUE(mesh->isValid());
}

// The right quad uses vertices 1, 2, 4 and 5, so four of the six vertices and UVs are carried
// over. vertexMap leads from each new vertex to its source, and the facet keeps its material. A
// group the mesh does not have gives null.
TEST(PolyMesh, meshFromGroupKeepsOnlyWhatTheGroupUses)
{
    OxTSharedPointer<OxPolyMesh> mesh = twoQuads();
    OxTSimpleArray<int> vertexMap;
    std::unique_ptr<OxPolyMesh> right(mesh->createMeshFromGroup(QStringLiteral("right"), vertexMap));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getNumVertices(), 4);
    EXPECT_EQ(right->getNumQuads(), 1);
    EXPECT_EQ(right->getUVs()->getNumValues(), 4);
    EXPECT_EQ(right->getQuadsPtr()[0].material, 1);
    ASSERT_EQ(vertexMap.getNum(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(right->getVertex(i), mesh->getVertex(vertexMap[i]));
    EXPECT_EQ(mesh->createMeshFromGroup(QStringLiteral("nothing"), vertexMap), nullptr);
}

// Both shapes refer to one mesh. When the second is asked for geometry to change, it takes a copy
// of its own first, so the move by 5 in z does not reach the first shape.
TEST(PolyShape, sharedMeshIsCopiedBeforeAChange)
{
    OxTSharedPointer<OxPolyMesh> mesh = twoQuads();
    OxPolyShape first, second;
    first.setPolyMesh(mesh.get());
    second.setPolyMesh(mesh.get());
    OxVertexMesh* own = second.getModifiableGeom();
    ASSERT_NE(own, mesh.get());
    own->translate(OxVec3(0, 0, 5));
    EXPECT_EQ(first.getGeometry()->getVertex(0), OxVec3(0, 0, 0));
    EXPECT_EQ(second.getGeometry()->getVertex(0), OxVec3(0, 0, 5));
}

// The map goes into a subfolder that does not exist yet, which the save has to create. The source
// path is never written, so reading counts from it fails.
TEST(GeomMapper, writesAMapWhenMissingOrStale)
{
    QTemporaryDir folder;
    const QString mapPath = folder.filePath(QStringLiteral("figure/figure.kym"));
    const QString source = folder.filePath(QStringLiteral("figure.obj"));
    EXPECT_TRUE(OxGeomMapper::shouldWrite(mapPath, source));
    OxTSharedPointer<OxPolyMesh> mesh = twoQuads();
    ASSERT_TRUE(OxGeomMapper(mesh.get()).save(mapPath, true));
    EXPECT_FALSE(OxGeomMapper::shouldWrite(mapPath, source));
    int vertices = 0, facets = 0;
    ASSERT_TRUE(OxGeomMapper::readCounts(mapPath, vertices, facets));
    EXPECT_EQ(vertices, 6);
    EXPECT_EQ(facets, 2);
    EXPECT_FALSE(OxGeomMapper::readCounts(source, vertices, facets));
}

// One step gives four corner, four edge and one face vertex, and a quad for each corner. A
// boundary corner keeps 3/4 of itself and takes 1/8 of each neighbour: vertex 0 gets 1/8 of (1, 0)
// and 1/8 of (0, 1), which is (0.125, 0.125). Vertex 8 is the mean of the four corners, (0.5,
// 0.5).
TEST(SubDMesh, refiningASquareUsesTheBoundaryRules)
{
    std::unique_ptr<OxSubDMesh> square(new OxSubDMesh);
    for (const OxVec3& v : {OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(1, 1, 0), OxVec3(0, 1, 0)})
        square->addVertex(v);
    square->beginEdit(true);
    ASSERT_TRUE(oxtest::addFace(*square, {0, 1, 2, 3}));
    square->finishEdit();
    std::unique_ptr<OxPolyMesh> refined(square->toPolyMesh(1));
    EXPECT_EQ(refined->getNumVertices(), 9);
    EXPECT_EQ(refined->getNumQuads(), 4);
    EXPECT_EQ(refined->getVertex(0), OxVec3(0.125f, 0.125f, 0));
    EXPECT_EQ(refined->getVertex(8), OxVec3(0.5f, 0.5f, 0));
    // Starts from the cage again, which the first call left as it was: each step turns a quad into
    // four, so 4 * 4 = 16.
    std::unique_ptr<OxPolyMesh> twice(square->toPolyMesh(2));
    EXPECT_EQ(twice->getNumQuads(), 16);
    EXPECT_TRUE(twice->isValid());
}

// The poly shape stays in the object beside the new one, hence two items in the geometry control.
// The patches are the cage's two faces; a level of 2 is stored with the mesh and does not multiply
// them.
TEST(SubDShape, convertingANodeAddsTheSubdividedShapeAsCurrent)
{
    OxNode node(QStringLiteral("n"));
    auto* object = new OxObject;
    auto* poly = new OxPolyShape(QStringLiteral("body"));
    OxTSharedPointer<OxPolyMesh> mesh = twoQuads();
    poly->setPolyMesh(mesh.get());
    object->addShape(poly);
    node.setObject(object);
    OxSubDShape* subd = OxSubDShape::convertToSubD(&node, 2);
    ASSERT_NE(subd, nullptr);
    EXPECT_EQ(object->getCurrentShape(), subd);
    EXPECT_EQ(subd->getSubDMesh()->getSubdivisionLevel(), 2);
    EXPECT_EQ(subd->getSubDMesh()->getPatches().size(), 2);
    EXPECT_EQ(object->getGeometryControl()->getNumItems(), 2);
    EXPECT_EQ(OxSubDShape::convertToSubD(nullptr, 1), nullptr);
}
