// A figure exported as one welded mesh, read back by assimp: one vertex per
// distinct rest position, each where the core puts it; a conforming item
// gets a mesh of its own.
#include "fbxexportfixture.h"
#include "fbxtestfigure.h"
#include "luexportaliasfbx.h"
#include "luexportoptions.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using Position = std::array<long long, 3>;

// A position on a 1e-5 grid, so that equal positions compare equal after the file's doubles.
Position key(float x, float y, float z)
{
    // For example, 0.1f is slightly more than 0.1 but still rounds to 10000. Widening to double
    // before scaling keeps float rounding out of the product.
    return {llround(double(x) * 1e5), llround(double(y) * 1e5), llround(double(z) * 1e5)};
}

// The distinct positions of the figure's bones as the core evaluates them at rest.
std::set<Position> restPositions(const OxSkeleton* figure)
{
    // Being a set, it folds vertices that neighbouring bones share into one entry, which is the
    // count a welded mesh should have. Bones without deformed geometry are skipped.
    std::set<Position> positions;
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (const OxBone* bone : qAsConst(bones)) {
        const OxVertexMesh* deformed = bone->getDeformedGeometry();
        for (int i = 0; deformed && i < deformed->getNumVertices(); ++i) {
            const OxVec3 v = deformed->getVertex(i);
            positions.insert(key(v.x, v.y, v.z));
        }
    }
    return positions;
}

// The control point counts of the file's geometries, as our reader finds them.
std::multiset<size_t> controlPointCounts(const QString& path)
{
    // A multiset, because two geometries may have equal counts and the order of objects in the
    // file should not matter.
    std::multiset<size_t> counts;
    const FbxRecord document = FbxExportFiles::read(path);
    const FbxRecord* objects = document.child("Objects");
    for (size_t i = 0; objects && i < objects->children.size(); ++i) {
        const FbxRecord& object = objects->children[i];
        const FbxRecord* vertices = object.name == "Geometry" ? object.child("Vertices") : nullptr;
        // Only an array of doubles is counted, three per point: 36 control points are stored as
        // 108 numbers.
        if (vertices && !vertices->values.empty())
            if (const auto* coordinates = std::get_if<std::vector<double>>(&vertices->values[0]))
                counts.insert(coordinates->size() / 3);
    }
    return counts;
}

// Gives null unless the node exists and holds exactly one mesh, so a figure split over several
// meshes fails the caller's check.
const aiMesh* meshOf(const aiScene* scene, const char* name)
{
    const aiNode* node = scene->mRootNode->FindNode(name);
    return node && node->mNumMeshes == 1 ? scene->mMeshes[node->mMeshes[0]] : nullptr;
}

class FbxFigureExport : public FbxSceneExportTest {
protected:
    // Four stacked bones with origins of their own, and a one-bone shirt that
    // conforms to the figure's lowest bone.
    void buildScene()
    {
        // Each bone carries a grid of 3 by 2 faces, thus 4 * 3 = 12 vertices, and touches the next
        // bone along a row of 4.
        figure = FbxTestFigure::stackedFigure(QStringLiteral("Fig"), 4, 3, 2);
        QList<OxBone*> bones;
        figure->getAllBones(bones);
        for (int b = 0; b < bones.size(); ++b)
            FbxTestFigure::placeJoint(bones[b], OxVec3(0.5f, float(b), 0));
        shirt = new OxSkeleton(QStringLiteral("Shirt"));
        shirt->setLabel(QStringLiteral("Shirt"));
        auto* cloth = new OxDefaultMaterial(QStringLiteral("Cloth"));
        OxBone* lower =
            FbxTestFigure::addBone(shirt, QStringLiteral("bone0"), FbxTestFigure::gridMesh(0, 1, 0, 1, 1, 1, 0.1f), {cloth});
        // This must follow the loop above, which moves the origin of bones[0] to (0.5, 0, 0); the
        // shirt's bone has to share that joint.
        FbxTestFigure::placeJoint(lower, bones[0]->getOrigin());
        lower->setFollowBone(bones[0]);
        shirt->setFollowTarget(figure);
        oxScene->addNode(figure);
        oxScene->addNode(shirt);
    }
    const aiScene* exportAndRead()
    {
        path = exportScene(QStringLiteral("figure.fbx"));
        EXPECT_FALSE(path.isEmpty());
        // Joining is needed because assimp otherwise delivers a separate vertex for every face
        // corner, which would hide the welding. No triangulation is requested, so a quad still
        // counts as one face.
        const aiScene* scene = importer.ReadFile(path.toStdString(), aiProcess_JoinIdenticalVertices);
        EXPECT_TRUE(scene) << importer.GetErrorString();
        return scene;
    }

    OxSkeleton* figure = nullptr;
    OxSkeleton* shirt = nullptr;
    QString path;
    // The importer owns the scene it returns, so it lives as long as the fixture; as a local of
    // exportAndRead() it would leave the test a dangling pointer.
    Assimp::Importer importer;
};

TEST_F(FbxFigureExport, assimpReadsOneVertexPerDistinctRestPosition)
{
    buildScene();
    const std::set<Position> expected = restPositions(figure);
    // Four bones of 12 vertices make 48; the three seams of 4 shared vertices take away 12, which
    // leaves 36.
    ASSERT_EQ(expected.size(), 4u * 12u - 3u * 4u);
    const aiScene* scene = exportAndRead();
    ASSERT_TRUE(scene);
    const aiMesh* mesh = meshOf(scene, "Fig");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->mNumVertices, expected.size());
    EXPECT_EQ(mesh->mNumFaces, 4u * 6u);
    std::set<Position> read;
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        const aiVector3D& v = mesh->mVertices[i];
        read.insert(key(v.x, v.y, v.z));
        EXPECT_TRUE(expected.count(key(v.x, v.y, v.z))) << v.x << " " << v.y << " " << v.z;
    }
    // Comparing whole sets also catches a rest position that is missing from the file, which the
    // check inside the loop cannot see.
    EXPECT_EQ(read, expected);
    const aiMesh* shirtMesh = meshOf(scene, "Shirt");
    ASSERT_TRUE(shirtMesh);
    EXPECT_EQ(shirtMesh->mNumVertices, 4u);
    for (unsigned i = 0; i < shirtMesh->mNumVertices; ++i) {
        const aiVector3D& v = shirtMesh->mVertices[i];
        EXPECT_TRUE(restPositions(shirt).count(key(v.x, v.y, v.z))) << v.x << " " << v.y << " " << v.z;
    }
    EXPECT_EQ(shirtMesh->mNumFaces, 1u);
    // The file itself must hold welded points, 4 for the shirt and 36 for the figure. The vertex
    // count above could not prove this, since assimp joins vertices on its own.
    EXPECT_EQ(controlPointCounts(path), std::multiset<size_t>({4u, expected.size()}));
}

TEST_F(FbxFigureExport, withoutWeldingEveryBoneKeepsItsVertices)
{
    buildScene();
    // Clears the welding bit and leaves the other figure components on. It has to happen after
    // SetUp(), which resets the options, and before the export reads them.
    exporter.getExportOptions()->setFigureComponents(0xFFFF & ~unsigned(LuExportOptions::WeldGeometry));
    const aiScene* scene = exportAndRead();
    ASSERT_TRUE(scene);
    const aiMesh* mesh = meshOf(scene, "Fig");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->mNumFaces, 4u * 6u);
    // Now the seams stay double, 4 * 12 = 48 points, while the face count is the same as with
    // welding.
    EXPECT_EQ(controlPointCounts(path), std::multiset<size_t>({4u, 4u * 12u}));
}

} // namespace
