/*
 * Writes small polygon and subdivision meshes through OxU3DMeshWriter and checks the declaration
 * and base mesh blocks that decode from the file. meshOf builds the input from plain lists, and
 * each MeshCase sets input faces beside the triangles expected for them. A mesh is written into an
 * OxU3DOutFile first and reaches the disk only with writeFile.
 */
#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxsubdmesh.h"
#include "oxtsharedpointer.h"
#include "oxu3dmeshwriter.h"
#include "oxu3doutfile.h"
#include "oxu3dtools.h"

#include "u3dclodbase.h"
#include "u3dcloddeclaration.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A mesh of the given vertices (one UV value each) and faces, each face
// a list of corners in one material group; with `normals`, one normal that
// every corner uses.
OxPolyMesh* meshOf(const std::vector<OxVec3>& vertices, const std::vector<std::pair<int, std::vector<int>>>& faces, bool normals,
                   OxPolyMesh* mesh = new OxPolyMesh)
{
    // One UV value is added for each vertex, so a corner can use the same index for both and the
    // decoded texture indices must equal the position indices.
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (const OxVec3& v : vertices) {
        mesh->addVertex(v);
        uvs->appendPnt2Value(OxPnt2(0.25f, 0.75f));
    }
    mesh->setUVList(uvs);
    if (normals) {
        // The array needs its size before the normal can be stored through the pointer.
        mesh->setNormalArray(1);
        mesh->getNormalsPtr()[0] = OxVec3(0, 1, 0);
    }
    mesh->beginEdit();
    for (const auto& [material, corners] : faces) {
        // The group is made active before the face starts, so the face is filed under it.
        mesh->activateMaterial(material);
        mesh->startFace();
        for (int corner : corners)
            mesh->addFaceEdge(corner, corner, normals ? 0 : -1);
        // EXPECT and not ASSERT, since ASSERT returns without a value and this function has to
        // return the mesh.
        EXPECT_TRUE(mesh->finishFace());
    }
    mesh->finishEdit();
    return mesh;
}

// The first vertex has three different coordinates, so a swapped axis or a lost sign shows at
// once.
const std::vector<OxVec3> g_pentagon = {{1, 2, 3}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 1, 0}};

QJsonArray corners(std::initializer_list<int> indices)
{
    QJsonArray array;
    for (int i : indices)
        array.append(i);
    return array;
}

// One input mesh and what it must decode to. The written triangles are listed in file order.
struct MeshCase {
    const char* name;
    std::vector<std::pair<int, std::vector<int>>> faces;
    bool normals;
    // (shading, positions) per written face
    std::vector<std::pair<int, QJsonArray>> written;
    // Counts groups up to the highest one used, empty ones included: the quad lies in group 1
    // alone and still gives 2.
    int shadings;
};

TEST(U3DMesh, BaseMeshesDecodeToTheTrianglesOfEachFace)
{
    // A face of n corners becomes n - 2 triangles around its first corner: the pentagon gives (0,
    // 1, 2), (0, 2, 3) and (0, 3, 4). The last case returns to group 1 after group 2, so triangles
    // sorted by group would fail.
    const MeshCase cases[] = {
        {"a quad is two triangles in its group",
         {{1, {0, 1, 2, 3}}},
         true,
         {{1, corners({0, 1, 2})}, {1, corners({0, 2, 3})}},
         2},
        {"a pentagon is a fan",
         {{0, {0, 1, 2, 3, 4}}},
         true,
         {{0, corners({0, 1, 2})}, {0, corners({0, 2, 3})}, {0, corners({0, 3, 4})}},
         1},
        {"three groups are three shadings",
         {{0, {0, 1, 2}}, {1, {0, 2, 3}}, {2, {0, 3, 4}}, {1, {1, 2, 3}}},
         false,
         {{0, corners({0, 1, 2})}, {1, corners({0, 2, 3})}, {2, corners({0, 3, 4})}, {1, corners({1, 2, 3})}},
         3},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString path = folder.filePath("mesh.u3d");
        {
            // The mesh and the file object live until writeFile has finished, and both are gone
            // before the file is read.
            OxU3DOutFile file;
            const OxTSharedPointer<OxPolyMesh> mesh(meshOf(g_pentagon, c.faces, c.normals));
            OxU3DMeshWriter::writePolyMesh(file, "Prop", mesh.get());
            ASSERT_EQ(file.writeFile(path), 0);
        }
        const QJsonObject walk = oxtest::walkU3DFile(path);
        const QJsonArray declarations = oxtest::u3dBlocksOfType(walk, U3DClodDeclaration::blockType);
        const QJsonArray bases = oxtest::u3dBlocksOfType(walk, U3DClodBase::blockType);
        ASSERT_EQ(declarations.size(), 1);
        ASSERT_EQ(bases.size(), 1);
        const QJsonObject declaration = declarations[0].toObject();
        const QJsonObject base = bases[0].toObject();

        EXPECT_EQ(declaration["faceCount"].toInt(), int(c.written.size()));
        // The attribute is 1 for a mesh without normals, and its normal count must then be 0.
        EXPECT_EQ(declaration["meshAttributes"].toInt(), c.normals ? 0 : 1);
        EXPECT_EQ(declaration["normalCount"].toInt(), c.normals ? 1 : 0);
        const QJsonArray shadings = declaration["shadings"].toArray();
        ASSERT_EQ(shadings.size(), c.shadings);
        for (int i = 0; i < c.shadings; ++i) {
            // A shading carries its group's number. It declares one layer of two-dimensional
            // coordinates, even when no face uses the group.
            EXPECT_EQ(shadings[i].toObject()["originalId"], i);
            EXPECT_EQ(shadings[i].toObject()["layerDimensions"].toArray(), QJsonArray{2});
        }

        // Positions go Z-up; texture coordinates flip v.
        EXPECT_EQ(base["positions"].toArray()[0].toArray(), (QJsonArray{1, -3, 2}));
        EXPECT_EQ(base["textureCoordinates"].toArray()[0].toArray(), (QJsonArray{0.25, 0.25, 0, 0}));
        const QJsonArray faces = base["faces"].toArray();
        ASSERT_EQ(faces.size(), int(c.written.size()));
        for (size_t f = 0; f < c.written.size(); ++f) {
            const QJsonObject face = faces[int(f)].toObject();
            EXPECT_EQ(face["shading"], c.written[f].first) << "face " << f;
            EXPECT_EQ(face["positions"].toArray(), c.written[f].second) << "face " << f;
            EXPECT_EQ(face["textureCoordinates"].toArray(), c.written[f].second) << "face " << f;
            // All corners share the single normal 0. Without normals the face must have no indices
            // at all, not three zeros.
            EXPECT_EQ(face["normals"].toArray(), c.normals ? corners({0, 0, 0}) : QJsonArray()) << "face " << f;
        }
        // Each shading escapes on its first use only.
        EXPECT_EQ(base["shadingEscapes"].toInt(), c.shadings == 2 ? 1 : c.shadings);
    }
}

TEST(U3DMesh, SubdivisionPatchesAreTwoTrianglesWithoutLayers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("subd.u3d");
    {
        OxU3DOutFile file;
        // The cage is a single quad, which must come out as the same two triangles a polygon mesh
        // would give.
        const OxTSharedPointer<OxPolyMesh> cage(meshOf(g_pentagon, {{0, {0, 1, 2, 3}}}, false));
        const OxTSharedPointer<OxSubDMesh> mesh(OxSubDMesh::fromPolyMesh(*cage));
        OxU3DMeshWriter::writeSubDMesh(file, "Cage", mesh.get());
        ASSERT_EQ(file.writeFile(path), 0);
    }
    const QJsonObject walk = oxtest::walkU3DFile(path);
    const QJsonObject declaration = oxtest::u3dBlocksOfType(walk, U3DClodDeclaration::blockType)[0].toObject();
    const QJsonObject base = oxtest::u3dBlocksOfType(walk, U3DClodBase::blockType)[0].toObject();
    EXPECT_EQ(declaration["faceCount"], 2);
    // The whole list is compared: one shading and no layers, although meshOf gave the cage UV
    // values.
    EXPECT_EQ(declaration["shadings"].toArray(),
              (QJsonArray{QJsonObject{{"attributes", 0}, {"layerDimensions", QJsonArray()}, {"originalId", 0}}}));
    EXPECT_EQ(base["positions"].toArray()[0].toArray(), (QJsonArray{1, -3, 2}));
    const QJsonArray faces = base["faces"].toArray();
    ASSERT_EQ(faces.size(), 2);
    EXPECT_EQ(faces[0].toObject()["positions"].toArray(), corners({0, 1, 2}));
    EXPECT_EQ(faces[1].toObject()["positions"].toArray(), corners({0, 2, 3}));
}

} // namespace
