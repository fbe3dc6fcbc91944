/*
 * Builds a chain of grid bones in the scene, welds each to its parent and times a bare copy of
 * their geometry as a reference. makeBenchWeldFigure runs the steps in order: figure, vertex
 * count, copy. All of them work on the one list of bones that the first step fills.
 */
#include "oxbenchchainfigure.h"

#include "benchtiming.h"
#include "oxbenchgrid.h"
#include "oxbone.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxweld.h"

#include <cstdio>
#include <cstdlib>

OxSkeleton* makeBenchChainFigure(int boneCount, int columns, int rows, std::vector<OxBone*>& bones)
{
    auto* figure = new OxSkeleton(QStringLiteral("bench"));
    OxNode* parent = figure;
    for (int b = 0; b < boneCount; ++b) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(b));
        parent->addNodeChild(bone);
        // Bone b covers y from rows * b to rows * (b + 1): with 33 rows, bone 0 ends at y = 33,
        // where bone 1 begins.
        bone->setObject(makeBenchGrid(columns, rows, OxVec3(0, float(rows * b), 0)));
        // The weld comes before the push_back below, so bones.back() is still the parent here.
        if (b > 0)
            figure->addWeld(new OxWeld(bone, bones.back()));
        bones.push_back(bone);
        parent = bone;
    }
    oxScene->addNode(figure);
    return figure;
}

int benchVertexCount(const std::vector<OxBone*>& bones)
{
    int vertices = 0;
    for (const OxBone* bone : bones)
        vertices += bone->getObject()->getGeometry()->getNumVertices();
    return vertices;
}

double benchPlainCopyOfBones(const std::vector<OxBone*>& bones)
{
    return benchtiming::bestOf([&bones] {
        // The arrays are new in each run and nothing is reserved, so their growth is part of the
        // time.
        std::vector<OxVec3> positions;
        std::vector<OxPnt2> uvs;
        std::vector<OxQuad> quads;
        for (OxBone* bone : bones) {
            const auto* mesh = static_cast<const OxPolyMesh*>(bone->getObject()->getGeometry());
            // Taken before the insert, so it counts the vertices of the earlier bones alone: 0,
            // 3400, 6800 for grids of 100 x 34. The UV indices move by the same offset, which
            // holds because makeBenchGrid gives each vertex exactly one UV.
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
}

BenchWeldFigure makeBenchWeldFigure(const char* title)
{
    BenchWeldFigure weld;
    weld.figure = makeBenchChainFigure(kBenchWeldBones, kBenchWeldColumns, kBenchWeldRows, weld.bones);
    weld.vertices = benchVertexCount(weld.bones);
    std::printf("%s: %d bones, %d vertices\n", title, kBenchWeldBones, weld.vertices);
    weld.copy = benchPlainCopyOfBones(weld.bones);
    return weld;
}
