// Welds a generated figure of 60 bones, 200,000 vertices in all, each bone a
// grid whose bottom row lies on its parent's top row and is welded to it, into
// one mesh: with the seams welded and unused vertices removed, and as a plain
// append. Prints both times and their ratios to a plain copy of the bones'
// vertices, UVs and quads into arrays, measured in the same run (the welder
// also poses each bone and builds a checked mesh).

#include "benchtiming.h"
#include "oxbenchapp.h"
#include "oxbenchgrid.h"
#include "oxbone.h"
#include "oxfigurewelder.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtsharedpointer.h"
#include "oxweld.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kBones = 60;
constexpr int kColumns = 100;
constexpr int kRows = 33; // (kRows + 1) x kColumns vertices a bone: 204,000 in all

OxSkeleton* buildFigure(std::vector<OxBone*>& bones)
{
    auto* figure = new OxSkeleton(QStringLiteral("bench"));
    OxNode* parent = figure;
    for (int b = 0; b < kBones; ++b) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(b));
        parent->addNodeChild(bone);
        bone->setObject(makeBenchGrid(kColumns, kRows, OxVec3(0, float(kRows * b), 0)));
        if (b > 0)
            figure->addWeld(new OxWeld(bone, bones.back()));
        bones.push_back(bone);
        parent = bone;
    }
    oxScene->addNode(figure);
    return figure;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    std::vector<OxBone*> bones;
    OxSkeleton* figure = buildFigure(bones);
    int vertices = 0;
    for (OxBone* bone : bones)
        vertices += bone->getObject()->getGeometry()->getNumVertices();
    std::printf("figure weld: %d bones, %d vertices\n", kBones, vertices);

    // The reference appends every bone's vertices, UVs and quads to arrays of
    // their own, indices moved past the bones before.
    const double copy = benchtiming::bestOf([&bones] {
        std::vector<OxVec3> positions;
        std::vector<OxPnt2> uvs;
        std::vector<OxQuad> quads;
        for (OxBone* bone : bones) {
            const auto* mesh = static_cast<const OxPolyMesh*>(bone->getObject()->getGeometry());
            const int offset = int(positions.size());
            positions.insert(positions.end(), mesh->getVertices().cbegin(), mesh->getVertices().cend());
            const OxMap* map = mesh->getUVs();
            uvs.insert(uvs.end(), map->getPnt2ArrayPtr(), map->getPnt2ArrayPtr() + map->getNumValues());
            for (int q = 0; q < mesh->getNumQuads(); ++q) {
                OxQuad quad = mesh->getQuadsPtr()[q];
                for (int c = 0; c < 4; ++c) {
                    quad.vertex[c] += offset;
                    quad.uv[c] += offset;
                }
                quads.push_back(quad);
            }
        }
        if (quads.empty())
            std::abort();
    });
    int welded = 0;
    const double seams = benchtiming::bestOf([figure, &welded] {
        OxFigureWelder welder(figure, false, true, true, false);
        welded = welder.geometry()->getNumVertices();
    });
    int appended = 0;
    const double plain = benchtiming::bestOf([figure, &appended] {
        OxFigureWelder welder(figure, false, false, false, false);
        appended = welder.geometry()->getNumVertices();
    });
    std::printf("plain copy of the bone meshes: %.1f ms\n", copy);
    std::printf("welded with seams: %.1f ms (%d vertices), %.2fx the copy\n", seams, welded, seams / copy);
    std::printf("appended without seams: %.1f ms (%d vertices), %.2fx the copy\n", plain, appended, plain / copy);
    return 0;
}
