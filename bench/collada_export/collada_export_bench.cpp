// Writes a generated prop, a grid of 1 M triangles with UVs in 5 material
// bands, with our COLLADA exporter (generic profile) and the same mesh with
// assimp's COLLADA exporter, and prints both times and their ratio.

#include "oxbenchapp.h"
#include "oxbenchcolladaprop.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxpolyshape.h"
#include "oxscene.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSquares = 708; // 708 x 708 x 2 = 1,002,528 triangles
constexpr int kMaterials = 5;

int vertexIndex(int x, int y)
{
    return y * (kSquares + 1) + x;
}

int bandOf(int y)
{
    return y * kMaterials / kSquares;
}

// The two triangles of each grid square, in the band's material.
template <class Emit> void forEachTriangle(Emit emit)
{
    for (int y = 0; y < kSquares; ++y) {
        for (int x = 0; x < kSquares; ++x) {
            const int a = vertexIndex(x, y), b = vertexIndex(x + 1, y), c = vertexIndex(x + 1, y + 1), d = vertexIndex(x, y + 1);
            emit(a, b, c, bandOf(y));
            emit(a, c, d, bandOf(y));
        }
    }
}

OxPolyMesh* gridMesh()
{
    auto* mesh = new OxPolyMesh;
    const int count = (kSquares + 1) * (kSquares + 1);
    mesh->setVertexArray(count);
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    uvs->setNumValues(count);
    for (int y = 0; y <= kSquares; ++y) {
        for (int x = 0; x <= kSquares; ++x) {
            mesh->getVerticesPtr()[vertexIndex(x, y)] = OxVec3(float(x), 0.0f, float(y));
            uvs->getPnt2ArrayPtr()[vertexIndex(x, y)] = OxPnt2(float(x) / kSquares, float(y) / kSquares);
        }
    }
    mesh->setUVList(uvs);
    mesh->setNormalArray(1);
    mesh->getNormalsPtr()[0] = OxVec3(0, 1, 0);
    std::vector<OxTriangle> tris;
    tris.reserve(size_t(kSquares) * kSquares * 2);
    forEachTriangle([&tris](int a, int b, int c, int material) {
        OxTriangle t;
        const int corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            t.vertex[i] = corners[i];
            t.uv[i] = corners[i];
            t.normal[i] = 0;
        }
        t.material = quint8(material);
        tris.push_back(t);
    });
    mesh->takeFacets(std::move(tris), {});
    return mesh;
}

double writeOurs(const QString& path)
{
    auto* shape = new OxPolyShape(QStringLiteral("grid"));
    shape->setPolyMesh(gridMesh());
    for (int i = 0; i < kMaterials; ++i) {
        // The shape holds the material.
        auto* material = new OxDefaultMaterial(QStringLiteral("band%1").arg(i));
        material->setDiffuseColor(QColor::fromHsv(i * 60, 200, 200));
        shape->addMaterial(material);
    }
    OxBenchColladaProp::addToScene(shape);
    QElapsedTimer timer;
    timer.start();
    const unsigned int result = OxBenchColladaProp::exportGenericProfile(path);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    return result == 0 ? seconds : -1.0;
}

// The same grid as assimp's scene: one mesh per material band.
std::unique_ptr<aiScene> assimpScene()
{
    std::vector<std::vector<unsigned int>> faces(kMaterials);
    forEachTriangle([&faces](int a, int b, int c, int material) {
        faces[size_t(material)].insert(faces[size_t(material)].end(), {unsigned(a), unsigned(b), unsigned(c)});
    });
    auto scene = std::make_unique<aiScene>();
    scene->mRootNode = new aiNode("grid");
    scene->mRootNode->mNumMeshes = kMaterials;
    scene->mRootNode->mMeshes = new unsigned int[kMaterials];
    scene->mNumMeshes = kMaterials;
    scene->mMeshes = new aiMesh*[kMaterials];
    scene->mNumMaterials = kMaterials;
    scene->mMaterials = new aiMaterial*[kMaterials];
    const unsigned int count = (kSquares + 1) * (kSquares + 1);
    for (int m = 0; m < kMaterials; ++m) {
        scene->mRootNode->mMeshes[m] = unsigned(m);
        auto* material = new aiMaterial;
        const aiString name(("band" + std::to_string(m)).c_str());
        material->AddProperty(&name, AI_MATKEY_NAME);
        scene->mMaterials[m] = material;
        auto* mesh = new aiMesh;
        mesh->mMaterialIndex = unsigned(m);
        mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
        mesh->mNumVertices = count;
        mesh->mVertices = new aiVector3D[count];
        mesh->mNormals = new aiVector3D[count];
        mesh->mTextureCoords[0] = new aiVector3D[count];
        mesh->mNumUVComponents[0] = 2;
        for (int y = 0; y <= kSquares; ++y) {
            for (int x = 0; x <= kSquares; ++x) {
                const int i = vertexIndex(x, y);
                mesh->mVertices[i] = aiVector3D(float(x), 0.0f, float(y));
                mesh->mNormals[i] = aiVector3D(0.0f, 1.0f, 0.0f);
                mesh->mTextureCoords[0][i] = aiVector3D(float(x) / kSquares, float(y) / kSquares, 0.0f);
            }
        }
        const std::vector<unsigned int>& corners = faces[size_t(m)];
        mesh->mNumFaces = unsigned(corners.size() / 3);
        mesh->mFaces = new aiFace[mesh->mNumFaces];
        for (unsigned int f = 0; f < mesh->mNumFaces; ++f) {
            mesh->mFaces[f].mNumIndices = 3;
            mesh->mFaces[f].mIndices = new unsigned int[3]{corners[3 * f], corners[3 * f + 1], corners[3 * f + 2]};
        }
        scene->mMeshes[m] = mesh;
    }
    return scene;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    QTemporaryDir folder;
    std::printf("prop: %d triangles, %d materials\n", kSquares * kSquares * 2, kMaterials);

    const double ours = writeOurs(folder.filePath(QStringLiteral("ours.dae")));
    oxScene->clear();
    if (ours < 0) {
        std::fprintf(stderr, "our exporter failed\n");
        return 1;
    }

    const std::unique_ptr<aiScene> scene = assimpScene();
    Assimp::Exporter exporter;
    QElapsedTimer timer;
    timer.start();
    const aiReturn written = exporter.Export(scene.get(), "collada", folder.filePath(QStringLiteral("assimp.dae")).toStdString());
    const double theirs = double(timer.nsecsElapsed()) / 1e9;
    if (written != aiReturn_SUCCESS) {
        std::fprintf(stderr, "assimp did not write the prop: %s\n", exporter.GetErrorString());
        return 1;
    }
    std::printf("write: ours %.3f s, assimp %.3f s, ours/assimp %.2f\n", ours, theirs, ours / theirs);
    return 0;
}
