/*
 * Writes sample scenes as FBX files and checks what assimp makes of them, once for the ascii form
 * and once for the binary one. Each test hands a scene-building function to read, which writes the
 * file into a temporary folder and imports it, and then compares the imported scene with numbers
 * known from the sample. The importer is a member of the fixture and owns the scene it returns, so
 * a scene lives only until the next read or the end of the test. Tests that read twice finish with
 * the first scene before asking for the second.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <cmath>

#include "fbxsamplescenes.h"
#include "fbxtestfiles.h"

namespace {

// assimp's library reading each sample scene in both forms, without post-processing.
class FbxAssimpLibrary : public ::testing::TestWithParam<const char*> {
protected:
    // Returns null when the import fails, after recording the failure, so callers assert the
    // result before using it. Every call writes to the same scene.fbx and so replaces the file of
    // the call before.
    const aiScene* read(void (*build)(KFbxSdkManager&, KFbxScene&, const QString&))
    {
        FbxSampleScenes::writeImages(folder.path());
        const QString path = folder.filePath("scene.fbx");
        // Wrapped in QLatin1String so that the text is compared; two const char pointers would be
        // compared by address.
        const bool binary = QLatin1String(GetParam()) == QLatin1String("binary");
        EXPECT_TRUE(FbxTestFiles::write({"scene", build}, path, FbxTestFiles::writerIndex(GetParam()), folder.path(), binary));
        // The flags are 0, so assimp does not triangulate, join vertices or generate normals, and
        // the tests see what its FBX reader took from the file.
        const aiScene* scene = importer.ReadFile(path.toStdString(), 0);
        EXPECT_TRUE(scene) << importer.GetErrorString();
        return scene;
    }
    // A node holds indices into the scene's mesh array, not meshes. Only the node's first mesh is
    // returned, and null when the node is missing or has none.
    static const aiMesh* meshOf(const aiScene* scene, const char* nodeName)
    {
        const aiNode* node = scene->mRootNode->FindNode(nodeName);
        return node && node->mNumMeshes > 0 ? scene->mMeshes[node->mMeshes[0]] : nullptr;
    }
    QTemporaryDir folder;
    Assimp::Importer importer;
};

} // namespace

TEST_P(FbxAssimpLibrary, MeshMaterialsAndTextures)
{
    const aiScene* scene = read(FbxSampleScenes::texturedMesh);
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->mNumMaterials, 2u);
    const struct {
        const char* name;
        aiColor3D diffuse;
        const char* image;
    } expected[] = {{"Red", {1, 0, 0}, "red.png"}, {"Blue", {0, 0, 1}, "blue.png"}};
    // Materials are compared by position, so their order in the imported scene matters as well as
    // their values.
    for (unsigned m = 0; m < 2; ++m) {
        SCOPED_TRACE(expected[m].name);
        const aiMaterial* material = scene->mMaterials[m];
        EXPECT_EQ(material->GetName(), aiString(expected[m].name));
        aiColor3D diffuse;
        ASSERT_EQ(material->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse), aiReturn_SUCCESS);
        EXPECT_EQ(diffuse, expected[m].diffuse);
        aiString texture;
        ASSERT_EQ(material->GetTexture(aiTextureType_DIFFUSE, 0, &texture), aiReturn_SUCCESS);
        // The bare file name is expected, without the temporary folder the image was written to.
        EXPECT_STREQ(texture.C_Str(), expected[m].image);
        // The binary file carries the image itself.
        EXPECT_EQ(scene->GetEmbeddedTexture(texture.C_Str()) != nullptr, scene->mNumTextures > 0);
    }
    // The check in the loop only asks that the textures be embedded together or not at all; this
    // one ties the count to the form: both images in the binary file, none in the ascii one.
    EXPECT_EQ(scene->mNumTextures, QLatin1String(GetParam()) == QLatin1String("binary") ? 2u : 0u);
    for (unsigned t = 0; t < scene->mNumTextures; ++t)
        EXPECT_STREQ(scene->mTextures[t]->achFormatHint, "png");
    // Assimp splits a mesh by material, so the faces are summed over the meshes instead of being
    // expected in one.
    unsigned faces = 0;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
        faces += scene->mMeshes[m]->mNumFaces;
        EXPECT_TRUE(scene->mMeshes[m]->HasTextureCoords(0));
        EXPECT_TRUE(scene->mMeshes[m]->HasNormals());
    }
    EXPECT_EQ(faces, 2u);
}

TEST_P(FbxAssimpLibrary, CameraAndLights)
{
    const aiScene* cameras = read(FbxSampleScenes::camera);
    ASSERT_TRUE(cameras);
    ASSERT_EQ(cameras->mNumCameras, 1u);
    EXPECT_EQ(std::string(cameras->mCameras[0]->mName.C_Str()), "Cam");
    EXPECT_FLOAT_EQ(cameras->mCameras[0]->mClipPlaneNear, 0.5f);
    EXPECT_FLOAT_EQ(cameras->mCameras[0]->mClipPlaneFar, 500.0f);
    // Width over height, 640 / 480, or about 1.333.
    EXPECT_FLOAT_EQ(cameras->mCameras[0]->mAspect, 640.0f / 480.0f);

    // This frees the scene behind cameras, which must not be used from here on.
    const aiScene* lights = read(FbxSampleScenes::lights);
    ASSERT_TRUE(lights);
    ASSERT_EQ(lights->mNumLights, 3u);
    const struct {
        const char* name;
        aiLightSourceType type;
        aiColor3D colour; // colour × intensity / 100
    } expected[] = {{"Bulb", aiLightSource_POINT, {1, 0.5f, 0.25f}},
                    {"Spot", aiLightSource_SPOT, {0, 0.5f, 0}},
                    {"Sun", aiLightSource_DIRECTIONAL, {2, 2, 2}}};
    for (unsigned l = 0; l < 3; ++l) {
        SCOPED_TRACE(expected[l].name);
        EXPECT_EQ(std::string(lights->mLights[l]->mName.C_Str()), expected[l].name);
        EXPECT_EQ(lights->mLights[l]->mType, expected[l].type);
        // An exact comparison works because these values, such as 0.25 and 2, have exact float
        // forms. The intensity is multiplied in, so a component may exceed 1, as those of Sun do.
        EXPECT_EQ(lights->mLights[l]->mColorDiffuse, expected[l].colour);
    }
    // Assimp gives cone angles in radians: 30 degrees is about 0.5236. Index 1 is Spot, by the
    // order checked in the loop.
    EXPECT_NEAR(lights->mLights[1]->mAngleOuterCone, 30.0 * M_PI / 180.0, 1e-5);
}

TEST_P(FbxAssimpLibrary, BonesAndWeights)
{
    const aiScene* scene = read(FbxSampleScenes::skin);
    ASSERT_TRUE(scene);
    // Per bone, the summed weight over the meshes assimp splits the skin into, one per material number:
    // the points at x = 1 belong to both quads and so to both meshes, with Bone1's and Bone2's half weights.
    std::map<std::string, float> total;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        for (unsigned b = 0; b < scene->mMeshes[m]->mNumBones; ++b) {
            const aiBone* bone = scene->mMeshes[m]->mBones[b];
            // A bone seen for the first time starts at 0, because the map's operator[] creates the
            // entry with that value.
            for (unsigned w = 0; w < bone->mNumWeights; ++w)
                total[bone->mName.C_Str()] += bone->mWeights[w].mWeight;
        }
    // The totals add up to 8, a weight of 1 for each of the four corners of two quads. The two
    // points at x = 1 count twice, so Bone1 gets 4 × 0.5 = 2; Bone2 gets the same and 2 more from
    // other points. Comparing whole maps also rules out a further bone.
    EXPECT_EQ(total, (std::map<std::string, float>{{"Bone0", 2.0f}, {"Bone1", 2.0f}, {"Bone2", 4.0f}}));
}

TEST_P(FbxAssimpLibrary, MorphTargetsAndKeyTimes)
{
    const aiScene* shapes = read(FbxSampleScenes::shapes);
    ASSERT_TRUE(shapes);
    const aiMesh* face = meshOf(shapes, "Face");
    ASSERT_TRUE(face);
    ASSERT_EQ(face->mNumAnimMeshes, 2u);
    const struct {
        const char* name;
        float topY;
    } targets[] = {{"Smile", 1.5f}, {"Frown", 0.75f}};
    for (unsigned t = 0; t < 2; ++t) {
        SCOPED_TRACE(targets[t].name);
        const aiAnimMesh* target = face->mAnimMeshes[t];
        // Only a part of the name has to match, so assimp may add to it.
        EXPECT_NE(std::string(target->mName.C_Str()).find(targets[t].name), std::string::npos) << target->mName.C_Str();
        // The target's vertices are full positions, not offsets from the base mesh, so their
        // greatest y can be compared directly with topY. The start value lies far below any vertex
        // of the sample.
        float highest = -1e9f;
        for (unsigned v = 0; v < target->mNumVertices; ++v)
            highest = std::max(highest, target->mVertices[v].y);
        EXPECT_FLOAT_EQ(highest, targets[t].topY);
    }
    ASSERT_EQ(shapes->mNumAnimations, 1u);
    const aiAnimation* weights = shapes->mAnimations[0];
    ASSERT_EQ(weights->mNumMorphMeshChannels, 1u);
    const aiMeshMorphAnim* channel = weights->mMorphMeshChannels[0];
    ASSERT_EQ(channel->mNumKeys, 3u);
    // Frames of 30 a second: keys at 0, 1 and 2 s; weights as fractions.
    const double times[] = {0, 30, 60};
    const double values[] = {0, 0.35, 1};
    for (unsigned k = 0; k < 3; ++k) {
        EXPECT_NEAR(channel->mKeys[k].mTime, times[k], 1e-6);
        // Asserted first because the next line reads the weight at index 0.
        ASSERT_EQ(channel->mKeys[k].mNumValuesAndWeights, 1u);
        EXPECT_NEAR(channel->mKeys[k].mWeights[0], values[k], 1e-6);
    }

    // The scene behind shapes, and with it face, weights and channel, is gone after this call.
    const aiScene* curves = read(FbxSampleScenes::curves);
    ASSERT_TRUE(curves);
    ASSERT_EQ(curves->mNumAnimations, 1u);
    ASSERT_EQ(curves->mAnimations[0]->mNumChannels, 1u);
    const aiNodeAnim* mover = curves->mAnimations[0]->mChannels[0];
    EXPECT_EQ(std::string(mover->mNodeName.C_Str()), "Mover");
    // Key times are in the same ticks of 30 a second as above, so 0.25 s is 7.5.
    std::vector<double> positionTimes;
    for (unsigned k = 0; k < mover->mNumPositionKeys; ++k)
        positionTimes.push_back(mover->mPositionKeys[k].mTime);
    // The keys of all three curves, merged: 0, 0.25, 0.5 and 1 s.
    EXPECT_EQ(positionTimes, (std::vector<double>{0, 7.5, 15, 30}));
    // Index 1 is the key at 7.5 ticks. Like the scaling key at index 3, it relies on the merged
    // list being in time order.
    EXPECT_NEAR(mover->mPositionKeys[1].mValue.x, 5, 1e-4);
    EXPECT_NEAR(mover->mScalingKeys[3].mValue.z, 2, 1e-4);
}

// These strings do more than name the tests: read passes them to writerIndex and compares them
// with "binary", as the texture test does, so a changed spelling has to be followed there.
INSTANTIATE_TEST_SUITE_P(Forms, FbxAssimpLibrary, ::testing::Values("ascii", "binary"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
