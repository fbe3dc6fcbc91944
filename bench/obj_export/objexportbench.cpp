// Writes a generated grid of 1 M triangles with UVs and a normal per vertex as
// OBJ through our exporter (a silent run on a scene holding it) and through
// assimp's OBJ exporter (the same mesh as an aiScene), and prints both times
// and their ratio; each the fastest of three runs.

#include "benchtiming.h"
#include "oxbenchapp.h"
#include "oxdefaultmaterial.h"
#include "oxfileiosettings.h"
#include "oxmap.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxobjexporter.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <assimp/Exporter.hpp>
#include <assimp/scene.h>
#include <cstdio>
#include <memory>

namespace {

// The mesh is built once, hung into the global scene for our exporter and then copied into an
// aiScene for assimp, so both write the same vertices and triangles. Building and copying stay
// outside the timed jobs, while constructing each exporter is inside them. The copy relies on
// gridMesh giving positions, UVs and normals one common numbering, that of gridVertex. If either
// exporter reports a failure, main returns 1 before any times are printed.
constexpr int kSide = 708; // 708 x 708 quads, two triangles each: 1,002,528 triangles

// A row of 708 quads has 709 vertices, hence the stride of kSide + 1: gridVertex(1, 1) is 710.
int gridVertex(int x, int y)
{
    return y * (kSide + 1) + x;
}

OxPolyMesh* gridMesh()
{
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map, QStringLiteral("default"));
    // Normals are written by index and need their array sized first, while vertices and UVs are
    // appended; looping row by row makes the append order match gridVertex.
    mesh->setNormalArray((kSide + 1) * (kSide + 1));
    for (int y = 0; y <= kSide; ++y)
        for (int x = 0; x <= kSide; ++x) {
            // The height varies in seven steps from 0 to 0.06: x = 3, y = 4 gives 12 % 7 = 5, so
            // 0.05.
            mesh->addVertex(OxVec3(float(x) * 0.1f, float(y) * 0.1f, float((x * y) % 7) * 0.01f));
            uvs->appendPnt2Value(OxPnt2(float(x) / kSide, float(y) / kSide));
            mesh->getNormalsPtr()[gridVertex(x, y)] = OxVec3(0, 0, 1);
        }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (const auto& tri : {std::array<int, 3>{gridVertex(x, y), gridVertex(x + 1, y), gridVertex(x + 1, y + 1)},
                                    std::array<int, 3>{gridVertex(x, y), gridVertex(x + 1, y + 1), gridVertex(x, y + 1)}}) {
                // One index is passed three times per corner, since position, UV and normal share
                // a number. Square (0, 0) gives 0, 1, 710 and 0, 710, 709.
                mesh->startFace();
                for (int v : tri)
                    mesh->addFaceEdge(v, v, v);
                mesh->finishFace();
            }
    mesh->finishEdit();
    return mesh;
}

// The same mesh as assimp holds it: one vertex per mesh vertex.
aiScene* assimpScene(const OxPolyMesh& mesh)
{
    auto* scene = new aiScene;
    scene->mRootNode = new aiNode;
    scene->mRootNode->mNumMeshes = 1;
    // The aiScene owns all that is attached to it and its destructor frees arrays with delete[],
    // so each is allocated with new[].
    scene->mRootNode->mMeshes = new unsigned[1]{0};
    scene->mNumMaterials = 1;
    scene->mMaterials = new aiMaterial* [1] { new aiMaterial };
    scene->mNumMeshes = 1;
    auto* out = new aiMesh;
    scene->mMeshes = new aiMesh* [1] { out };
    out->mMaterialIndex = 0;
    out->mNumVertices = unsigned(mesh.getNumVertices());
    out->mVertices = new aiVector3D[out->mNumVertices];
    out->mNormals = new aiVector3D[out->mNumVertices];
    out->mTextureCoords[0] = new aiVector3D[out->mNumVertices];
    out->mNumUVComponents[0] = 2;
    const OxMap* uvs = mesh.getUVs();
    // Reading all three arrays at v is right only while UVs and normals are numbered like the
    // vertices; a mesh with UV seams would need its vertices split first.
    for (unsigned v = 0; v < out->mNumVertices; ++v) {
        const OxVec3& p = mesh.getVerticesPtr()[v];
        const OxVec3& n = mesh.getNormalsPtr()[v];
        const OxPnt2& t = uvs->getPnt2ArrayPtr()[v];
        out->mVertices[v] = aiVector3D(p.x, p.y, p.z);
        out->mNormals[v] = aiVector3D(n.x, n.y, n.z);
        out->mTextureCoords[0][v] = aiVector3D(t.x, t.y, 0);
    }
    out->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    out->mNumFaces = unsigned(mesh.getNumTris());
    out->mFaces = new aiFace[out->mNumFaces];
    for (unsigned f = 0; f < out->mNumFaces; ++f) {
        out->mFaces[f].mNumIndices = 3;
        // Each aiFace frees its own index array, so faces cannot share one.
        out->mFaces[f].mIndices = new unsigned[3];
        for (int c = 0; c < 3; ++c)
            out->mFaces[f].mIndices[c] = unsigned(mesh.getTrisPtr()[f].vertex[c]);
    }
    return scene;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    // The folder and its files are removed when this goes out of scope, so it has to outlive the
    // file sizes read at the end.
    QTemporaryDir folder;
    OxPolyMesh* mesh = gridMesh();
    auto* shape = new OxPolyShape(QStringLiteral("grid"));
    shape->setPolyMesh(mesh);
    shape->addMaterial(new OxDefaultMaterial(QStringLiteral("plain")));
    auto* object = new OxObject(QStringLiteral("grid"));
    object->addShape(shape);
    auto* node = new OxNode(QStringLiteral("grid"));
    node->setObject(object);
    // The exporter is handed only a path and settings, so the grid has to be in the scene before
    // the first run.
    oxScene->addNode(node);
    std::printf("OBJ export: %d triangles, %d vertices with UVs and normals\n", mesh->getNumTris(), mesh->getNumVertices());

    const QString ours = folder.filePath(QStringLiteral("ours.obj"));
    OxFileIOSettings options;
    options.setIntValue(QStringLiteral("RunSilent"), 1);
    options.setBoolValue(QStringLiteral("WriteVN"), true);
    unsigned result = 0;
    const double oursMs = benchtiming::bestOf(
        [&] {
            OxObjExporter exporter;
            result = exporter.write(ours, &options);
        },
        3);
    // Any result other than 0 counts as a failure.
    if (result != 0) {
        std::fprintf(stderr, "our exporter failed with %u\n", result);
        return 1;
    }
    // Copied from the mesh before the timer starts, so assimp's time does not include the
    // conversion.
    std::unique_ptr<aiScene> scene(assimpScene(*mesh));
    const QString theirs = folder.filePath(QStringLiteral("assimp.obj"));
    aiReturn exported = aiReturn_SUCCESS;
    const double assimpMs = benchtiming::bestOf(
        [&] {
            Assimp::Exporter exporter;
            exported = exporter.Export(scene.get(), "obj", theirs.toStdString());
        },
        3);
    if (exported != aiReturn_SUCCESS) {
        std::fprintf(stderr, "assimp did not write the grid\n");
        return 1;
    }
    std::printf("ours: %.0f ms (%.1f MB)\n", oursMs, double(QFileInfo(ours).size()) / 1e6);
    std::printf("assimp: %.0f ms (%.1f MB)\n", assimpMs, double(QFileInfo(theirs).size()) / 1e6);
    // Below 1 ours is faster: 500 ms against 1000 ms prints 0.50x.
    std::printf("ours against assimp: %.2fx the time\n", oursMs / assimpMs);
    return 0;
}
