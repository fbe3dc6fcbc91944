// Writes a generated prop, a grid of 1 M quads split into triangles with UVs
// in 4 material bands, with our COLLADA exporter (generic profile), then
// reads that file with our importer and with assimp's COLLADA reader (no
// post-processing), and prints both times and their ratio.

#include "oxbenchapp.h"
#include "oxbenchcolladaprop.h"
#include "oxcolladaimporter.h"
#include "oxfileiosettings.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <assimp/Importer.hpp>
#include <assimp/scene.h>
#include <cstdio>

namespace {

constexpr int kSide = 708; // 708 x 708 squares of two triangles: 1,002,528 triangles
constexpr int kBands = 4;

bool writeFile(const QString& path)
{
    OxBenchColladaProp::addToScene(OxBenchColladaProp::gridShape(kSide, kBands));
    const bool written = OxBenchColladaProp::exportGenericProfile(path) == 0;
    oxScene->clear();
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grid.dae"));
    if (!writeFile(path)) {
        std::fprintf(stderr, "our exporter failed\n");
        return 1;
    }
    std::printf("file: %d triangles, %d materials, %.1f MB\n", kSide * kSide * 2, kBands, double(QFileInfo(path).size()) / 1e6);

    QElapsedTimer timer;
    timer.start();
    OxCOLLADAImporter importer;
    const unsigned result = importer.read(path, OxFileIOSettings());
    const double ours = double(timer.nsecsElapsed()) / 1e9;
    const OxNode* grid = oxScene->findNode(QStringLiteral("grid"));
    const OxPolyMesh* mesh =
        grid && grid->getObject() ? qobject_cast<const OxPolyMesh*>(grid->getObject()->getGeometry()) : nullptr;
    if (result != 0 || !mesh) {
        std::fprintf(stderr, "our importer failed (%u)\n", result);
        return 1;
    }
    std::printf("ours read %d triangles\n", mesh->getNumFacets());

    Assimp::Importer reader;
    timer.restart();
    const aiScene* scene = reader.ReadFile(path.toStdString(), 0);
    const double theirs = double(timer.nsecsElapsed()) / 1e9;
    if (!scene) {
        std::fprintf(stderr, "assimp did not read the file: %s\n", reader.GetErrorString());
        return 1;
    }
    unsigned faces = 0;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        faces += scene->mMeshes[m]->mNumFaces;
    std::printf("assimp read %u triangles\n", faces);
    std::printf("read: ours %.3f s, assimp %.3f s, ours/assimp %.2f\n", ours, theirs, ours / theirs);
    return 0;
}
