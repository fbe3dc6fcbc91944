// Writes a generated figure as a U3D file: 20 bones in a column, each a grid
// of 100 x 50 quads (200,000 triangles in all) with a UV map, the bones
// alternating between two materials whose colour maps are 1024 x 1024
// images. Prints the fastest of three runs of the export (the merge of the
// bones, the encoding and the file written) and of a plain copy of the
// bones' meshes in the same run, and their ratio.

#include "benchtiming.h"
#include "oxbenchapp.h"
#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxskeletonencoder.h"
#include "oxtexture.h"
#include "oxu3doutfile.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Each bone is a separate mesh, so the figure holds 20 x 5,151 = 103,020 vertices, with the shared
// edges between bones stored twice.
constexpr int kBones = 20;
constexpr int kColumns = 100;
constexpr int kRows = 50; // 20 x 100 x 50 quads, two triangles each: 200,000

// Builds one bone's grid, one unit wide and one unit high, with its lower edge at y = index. Bone
// 3 spans y from 3 to 4, so its top row has the same positions as the bottom row of bone 4, though
// each mesh stores its own copy.
OxPolyMesh* gridMesh(int index)
{
    auto* mesh = new OxPolyMesh;
    // A row of 100 quads needs 101 vertices, and 50 rows of quads need 51 rows of them: 5,151 a
    // bone.
    const int width = kColumns + 1;
    // The array must have its full size first, because the loop writes through the raw pointer by
    // index.
    mesh->setVertexArray(width * (kRows + 1));
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    for (int y = 0; y <= kRows; ++y) {
        for (int x = 0; x <= kColumns; ++x) {
            mesh->getVerticesPtr()[y * width + x] = OxVec3(float(x) / kColumns, float(index) + float(y) / kRows, 0.0f);
            // Appended in the same row order as the vertices, so UV i belongs to vertex i and one
            // index can serve both in the quads.
            uvs->appendPnt2Value(OxPnt2(float(x) / kColumns, float(y) / kRows));
        }
    }
    mesh->setUVList(uvs);
    std::vector<OxQuad> quads(size_t(kColumns) * kRows);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            OxQuad& quad = quads[size_t(y) * kColumns + x];
            // The corners go round the quad instead of row by row, or its outline would cross
            // itself. For x = 0, y = 0 they are 0, 1, 102 and 101.
            const int corners[4] = {y * width + x, y * width + x + 1, (y + 1) * width + x + 1, (y + 1) * width + x};
            for (int i = 0; i < 4; ++i)
                quad.vertex[i] = quad.uv[i] = corners[i];
        }
    }
    // The quads are moved out, so the vector must not be read after this call.
    mesh->takeFacets({}, std::move(quads));
    return mesh;
}

// Draws a checkerboard of 64-pixel squares, 16 to a side, in which flat squares of the given
// colour alternate with gradient squares. The square at the origin has an even sum and is a
// gradient; the one starting at x = 64 is flat.
OxTexture* generatedMap(const QString& path, QRgb colour)
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x / 64 + y / 64) % 2 ? colour : qRgb(x % 256, y % 256, 128));
    // Qt picks the image format from the suffix of the path, and the texture is then made from
    // that path, so the file is written first.
    image.save(path);
    return new OxTexture(path);
}

// Hangs the bones in one chain, each the child of the one before. The list of materials must not
// be empty, since its size is the divisor that picks a bone's material.
OxSkeleton* generatedFigure(const std::vector<OxMaterial*>& materials)
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    OxNode* parent = figure;
    for (int i = 0; i < kBones; ++i) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(i));
        parent->addNodeChild(bone);
        auto* shape = new OxPolyShape(QStringLiteral("bone%1Shape").arg(i));
        shape->setPolyMesh(gridMesh(i));
        // With two materials the even bones get the first and the odd bones the second; the bones
        // share the material objects.
        shape->addMaterial(materials[size_t(i) % materials.size()]);
        auto* object = new OxObject(QStringLiteral("bone%1Object").arg(i));
        object->addShape(shape);
        bone->setObject(object);
        parent = bone;
    }
    // The global scene must exist by now, as it is used without a check.
    oxScene->addNode(figure);
    return figure;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    // The folder is deleted with its maps and the exported file when main returns, so it has to
    // outlive the runs and the size query.
    QTemporaryDir folder;
    auto* skin = new OxDefaultMaterial(QStringLiteral("skin"));
    skin->setColorMap(generatedMap(folder.filePath(QStringLiteral("skin.png")), qRgb(200, 120, 90)));
    auto* cloth = new OxDefaultMaterial(QStringLiteral("cloth"));
    cloth->setColorMap(generatedMap(folder.filePath(QStringLiteral("cloth.png")), qRgb(30, 60, 160)));
    OxSkeleton* figure = generatedFigure({skin, cloth});
    std::printf("figure: %d bones, %d triangles, 2 textures of 1024 x 1024\n", kBones, kBones * kColumns * kRows * 2);

    QList<OxBone*> bones;
    figure->getAllBones(bones);
    // The vectors are local to the lambda, so each run pays for their allocation and growth as
    // well as the copying.
    const double copy = benchtiming::bestOf(
        [&bones] {
            // Element by element: a mesh's clone would share its arrays.
            std::vector<OxVec3> vertices;
            std::vector<OxPnt2> uvs;
            std::vector<OxQuad> quads;
            for (OxBone* bone : bones) {
                // The cast is unchecked and holds because gridMesh made the geometry of every
                // shape in this figure.
                const auto* mesh = static_cast<const OxPolyMesh*>(bone->getObject()->getCurrentShape()->getGeometry());
                vertices.insert(vertices.end(), mesh->getVerticesPtr(), mesh->getVerticesPtr() + mesh->getNumVertices());
                const OxMap* map = mesh->getUVs();
                uvs.insert(uvs.end(), map->getPnt2ArrayPtr(), map->getPnt2ArrayPtr() + map->getNumValues());
                quads.insert(quads.end(), mesh->getQuadsPtr(), mesh->getQuadsPtr() + mesh->getNumQuads());
            }
        },
        3);

    const QString path = folder.filePath(QStringLiteral("figure.u3d"));
    int result = 0;
    // The output file object and the encoder are made anew in each run, so their setup is part of
    // the time.
    const double exported = benchtiming::bestOf(
        [&] {
            OxU3DOutFile file;
            OxSkeletonEncoder(figure).encode(file);
            result = file.writeFile(path);
        },
        3);
    if (result != 0) {
        std::fprintf(stderr, "the export failed with code %d\n", result);
        return 1;
    }
    std::printf("file: %lld bytes\n", QFileInfo(path).size());
    std::printf("plain copy of the meshes: %.1f ms\n", copy);
    std::printf("U3D export: %.1f ms\n", exported);
    std::printf("ratio export / copy: %.1f\n", exported / copy);
    return 0;
}
