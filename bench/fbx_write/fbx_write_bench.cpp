// Writes a generated grid of 1 M triangles with UVs, normals and one
// material as binary FBX, through the FBX writer kit and through assimp's
// FBX exporter, in the same run; prints both times and their ratio.

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <assimp/Exporter.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "fbxsamplescenes.h"
#include "kfbxexporter.h"
#include "kfbxmesh.h"
#include "kfbxnode.h"
#include "kfbxscene.h"
#include "kfbxsdkmanager.h"
#include "kfbxsurfacephong.h"

namespace {

// One triangle list feeds both scene builders, and pointIndex numbers the vertices alike in both,
// so the two times are for the same geometry. The list and the scenes are built outside the timed
// jobs; medianSeconds times a job that constructs an exporter and writes the file. The kit's
// manager is destroyed before the assimp scene is built. A failing job yields a negative time,
// which suppresses the ratio and makes the exit code 1.
constexpr int kSquares = 708; // 708 x 708 x 2 = 1,002,528 triangles
constexpr int kPoints = kSquares + 1;
constexpr int kRuns = 3;

// Numbers the points row by row. The stride is kPoints, as a row of 708 squares has 709 points:
// pointIndex(1, 1) is 710.
int pointIndex(int x, int y)
{
    return y * kPoints + x;
}

// The two triangles of square (x, y), counter-clockwise seen from +Z.
std::vector<std::array<int, 3>> triangles()
{
    std::vector<std::array<int, 3>> out;
    out.reserve(size_t(kSquares) * kSquares * 2);
    for (int y = 0; y < kSquares; ++y)
        for (int x = 0; x < kSquares; ++x) {
            // Square (0, 0) gives 0, 1, 710 and 0, 710, 709, which share the diagonal from 0 to
            // 710.
            out.push_back({pointIndex(x, y), pointIndex(x + 1, y), pointIndex(x + 1, y + 1)});
            out.push_back({pointIndex(x, y), pointIndex(x + 1, y + 1), pointIndex(x, y + 1)});
        }
    return out;
}

KFbxScene* ourScene(KFbxSdkManager* manager, const std::vector<std::array<int, 3>>& faces)
{
    KFbxScene* scene = KFbxScene::create(manager, "");
    KFbxMesh* mesh = KFbxMesh::create(manager, "");
    KFbxLayerElementUV* uvs = FbxSampleScenes::prepareLayerZero(*mesh, true);
    uvs->getDirectArray().setCount(kPoints * kPoints);
    mesh->initControlPoints(kPoints * kPoints);
    // The pointer is used only until writeUnlock, and setCount has to come first so that every
    // index written exists.
    KFbxVector2* uv = uvs->getDirectArray().writeLock();
    for (int y = 0; y < kPoints; ++y)
        for (int x = 0; x < kPoints; ++x) {
            mesh->setControlPointAt(KFbxVector4(x, y, 0), pointIndex(x, y));
            // Without the casts the integer division would give 0 for every x below 708; x = 354
            // gives 0.5 and x = 708 gives 1.
            uv[pointIndex(x, y)] = KFbxVector2(double(x) / kSquares, double(y) / kSquares);
        }
    uvs->getDirectArray().writeUnlock();
    for (const auto& face : faces) {
        // Each corner passes its index twice, since control points and UVs were filled in the same
        // order.
        mesh->beginPolygon(0);
        for (int corner : face)
            mesh->addPolygon(corner, corner);
        mesh->endPolygon();
    }
    // Has to follow the polygon loop, since the normals depend on the faces; the assimp scene gets
    // constant normals instead.
    mesh->computeVertexNormals(true);
    KFbxNode* node = KFbxNode::create(manager, "Grid");
    node->setNodeAttribute(mesh);
    KFbxSurfacePhong* material = KFbxSurfacePhong::create(manager, "Grey");
    material->findProperty("Diffuse").set(KFbxVector4(0.5, 0.5, 0.5));
    node->addMaterial(material);
    scene->getRootNode()->addChild(node);
    return scene;
}

aiScene* assimpScene(const std::vector<std::array<int, 3>>& faces)
{
    auto* scene = new aiScene();
    scene->mRootNode = new aiNode("Grid");
    scene->mRootNode->mNumMeshes = 1;
    // aiScene's destructor releases the whole tree, arrays with delete[], so even arrays of one
    // element are allocated with new[].
    scene->mRootNode->mMeshes = new unsigned[1]{0};
    scene->mNumMaterials = 1;
    scene->mMaterials = new aiMaterial* [1] { new aiMaterial() };
    const aiColor3D grey(0.5f, 0.5f, 0.5f);
    scene->mMaterials[0]->AddProperty(&grey, 1, AI_MATKEY_COLOR_DIFFUSE);
    scene->mNumMeshes = 1;
    scene->mMeshes = new aiMesh* [1] { new aiMesh() };
    aiMesh* mesh = scene->mMeshes[0];
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mNumVertices = kPoints * kPoints;
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
    mesh->mNumUVComponents[0] = 2;
    for (int y = 0; y < kPoints; ++y)
        for (int x = 0; x < kPoints; ++x) {
            mesh->mVertices[pointIndex(x, y)] = aiVector3D(float(x), float(y), 0);
            mesh->mNormals[pointIndex(x, y)] = aiVector3D(0, 0, 1);
            mesh->mTextureCoords[0][pointIndex(x, y)] = aiVector3D(float(x) / kSquares, float(y) / kSquares, 0);
        }
    mesh->mNumFaces = unsigned(faces.size());
    mesh->mFaces = new aiFace[faces.size()];
    for (size_t f = 0; f < faces.size(); ++f) {
        mesh->mFaces[f].mNumIndices = 3;
        mesh->mFaces[f].mIndices = new unsigned[3]{unsigned(faces[f][0]), unsigned(faces[f][1]), unsigned(faces[f][2])};
    }
    return scene;
}

// The median of the runs' seconds; negative when a run fails.
double medianSeconds(const std::function<bool()>& job)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        // The first failure ends the measurement, so a median is taken only from kRuns successful
        // times.
        if (!job())
            return -1.0;
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    // With three sorted times this is index 1, the middle one.
    return times[times.size() / 2];
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const std::vector<std::array<int, 3>> faces = triangles();

    KFbxSdkManager* manager = KFbxSdkManager::create();
    KFbxScene* scene = ourScene(manager, faces);
    const QString ours = folder.filePath("ours.fbx");
    const double ourSeconds = medianSeconds([&] {
        KFbxExporter* exporter = KFbxExporter::create(manager, "");
        // The result is kept so that the exporter is destroyed after a failure too; exportScene
        // runs only when initialize succeeded.
        const bool written = exporter->initialize(ours, -1) && exporter->exportScene(scene);
        exporter->destroy();
        return written;
    });
    // The job above uses manager and scene, so this has to wait for its last run.
    manager->destroy();

    aiScene* theirScene = assimpScene(faces);
    const std::string theirs = folder.filePath("assimp.fbx").toStdString();
    const double theirSeconds = medianSeconds([&] {
        Assimp::Exporter exporter;
        return exporter.Export(theirScene, "fbx", theirs) == aiReturn_SUCCESS;
    });
    delete theirScene;

    std::printf("fbx_write: %zu triangles with UVs and normals, binary FBX\n", faces.size());
    std::printf("  FBX writer kit:      %.3f s\n", ourSeconds);
    std::printf("  assimp FBX exporter: %.3f s\n", theirSeconds);
    // A failed side has been printed as -1.000 s and gets no ratio.
    if (ourSeconds > 0 && theirSeconds > 0)
        std::printf("  ratio (ours / assimp): %.2f\n", ourSeconds / theirSeconds);
    return ourSeconds > 0 && theirSeconds > 0 ? 0 : 1;
}
