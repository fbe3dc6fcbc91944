#include "oxpolymesh.h"
#include "oxshadingnormals.h"

#include <QtMath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Two unit quads hinged on the Z axis: the left one lies in the XZ plane
// facing +Y, the right one is folded down by `fold` degrees. Each quad goes
// into its own face group when `groups` is set; with `fileNormals` every
// corner of the right quad carries the normal (1, 0, 0) from the file.
OxPolyMesh* makeFoldedQuads(float fold, bool groups, bool fileNormals)
{
    auto* mesh = new OxPolyMesh;
    const float c = std::cos(qDegreesToRadians(fold)), s = std::sin(qDegreesToRadians(fold));
    for (const OxVec3& p :
         {OxVec3(-1, 0, 0), OxVec3(0, 0, 0), OxVec3(c, -s, 0), OxVec3(-1, 0, 1), OxVec3(0, 0, 1), OxVec3(c, -s, 1)})
        mesh->addVertex(p);
    if (fileNormals) {
        mesh->setNormalArray(1);
        mesh->getNormalsPtr()[0] = OxVec3(1, 0, 0);
    }
    mesh->beginEdit(true);
    const int quads[2][4] = {{0, 3, 4, 1}, {1, 4, 5, 2}};
    for (int q = 0; q < 2; ++q) {
        if (groups) {
            mesh->activateFaceGroup(q == 0 ? QStringLiteral("left") : QStringLiteral("right"));
            mesh->deactivateFaceGroup(q == 0 ? QStringLiteral("right") : QStringLiteral("left"));
        }
        mesh->startFace();
        for (int v : quads[q])
            mesh->addFaceEdge(v, -1, fileNormals && q == 1 ? 0 : -1);
        EXPECT_TRUE(mesh->finishFace());
    }
    mesh->finishEdit();
    return mesh;
}

struct FoldCase {
    const char* what;
    float fold;
    bool groups;
    bool fileNormals;
    bool smoothHinge; // the left quad's hinge corners lean towards the right quad
};

TEST(ShadingNormalsTest, SmoothsWithinCreaseAngleAndFaceGroupKeepingFileNormals)
{
    const FoldCase cases[] = {
        {"a gentle fold is smoothed", 20.0f, false, false, true},
        {"a right-angled edge stays sharp", 90.0f, false, false, false},
        {"a fold past the crease angle stays sharp", 70.0f, false, false, false},
        {"no smoothing across face groups", 20.0f, true, false, false},
        {"file normals are kept", 20.0f, false, true, true},
    };
    for (const FoldCase& test : cases) {
        std::unique_ptr<OxPolyMesh> mesh(makeFoldedQuads(test.fold, test.groups, test.fileNormals));
        const OxShadingNormals normals(*mesh);
        ASSERT_EQ(normals.getNumFacets(), 2) << test.what;
        EXPECT_EQ(normals.getFacetNormal(0), OxVec3(0, 1, 0)) << test.what;
        const OxVec3* left = normals.getFacetCorners(0);
        // Corners 0 and 1 of the left quad lie off the hinge: always its own normal.
        EXPECT_EQ(left[0], OxVec3(0, 1, 0)) << test.what;
        EXPECT_EQ(left[1], OxVec3(0, 1, 0)) << test.what;
        for (int hinge : {2, 3}) {
            EXPECT_NEAR(left[hinge].length(), 1.0f, 1e-5f) << test.what;
            if (test.smoothHinge) {
                EXPECT_GT(left[hinge].x, 0.05f) << test.what;
                EXPECT_LT(left[hinge].y, 0.999f) << test.what;
            } else {
                EXPECT_EQ(left[hinge], OxVec3(0, 1, 0)) << test.what;
            }
        }
        const OxVec3* right = normals.getFacetCorners(1);
        for (int corner = 0; corner < 4; ++corner) {
            if (test.fileNormals)
                EXPECT_EQ(right[corner], OxVec3(1, 0, 0)) << test.what;
            else
                EXPECT_NEAR(right[corner].length(), 1.0f, 1e-5f) << test.what;
        }
    }
}

// The mesh's own crease angle, one or per material, replaces the default: a
// 45-degree fold is smooth at 89.9 and sharp at 30.
TEST(ShadingNormalsTest, TheMeshsOwnCreaseAngleDecides)
{
    const struct {
        const char* what;
        std::vector<float> angles;
        bool perMaterial;
        bool smoothLeft;
    } cases[] = {
        {"the default 60", {}, false, true},
        {"one angle of 89.9", {89.9f}, false, true},
        {"one angle of 30", {30.0f}, false, false},
        {"30 for the left quad's material", {30.0f, 89.9f}, true, false},
        {"89.9 for the left quad's material", {89.9f, 30.0f}, true, true},
    };
    for (const auto& c : cases) {
        std::unique_ptr<OxPolyMesh> mesh(makeFoldedQuads(45.0f, false, false));
        mesh->getQuadsPtr()[1].material = 1;
        if (c.perMaterial)
            mesh->setCreaseAngles(c.angles);
        else if (!c.angles.empty())
            mesh->setCreaseAngle(c.angles.front());
        const OxShadingNormals normals(*mesh);
        const OxVec3 hinge = normals.getFacetCorners(0)[2];
        if (c.smoothLeft)
            EXPECT_GT(hinge.x, 0.05f) << c.what;
        else
            EXPECT_EQ(hinge, OxVec3(0, 1, 0)) << c.what;
        std::unique_ptr<OxVertexMesh> copy(mesh->clone());
        EXPECT_EQ(static_cast<OxPolyMesh*>(copy.get())->getCreaseAngle(0, 60), mesh->getCreaseAngle(0, 60)) << c.what;
    }
}

// A box with shared corners shades flat: each corner takes its own face's normal.
TEST(ShadingNormalsTest, BoxCornersTakeTheirFacesNormal)
{
    OxPolyMesh mesh;
    for (int corner = 0; corner < 8; ++corner)
        mesh.addVertex(OxVec3((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f));
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    mesh.beginEdit(true);
    for (const auto& face : faces) {
        mesh.startFace();
        for (int v : face)
            mesh.addFaceEdge(v);
        ASSERT_TRUE(mesh.finishFace());
    }
    mesh.finishEdit();
    const OxShadingNormals normals(mesh);
    for (int f = 0; f < 6; ++f) {
        EXPECT_NEAR(normals.getFacetNormal(f).length(), 1.0f, 1e-5f);
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(normals.getFacetCorners(f)[corner], normals.getFacetNormal(f)) << f << " " << corner;
    }
}

} // namespace
