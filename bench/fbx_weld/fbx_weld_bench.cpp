// Builds the FBX exporter's figure mesh of a generated figure of 60 bones,
// 200,000 vertices in all, each bone a grid whose bottom row lies exactly on
// its parent's top row: the lists, the bones appended in figure space, the
// seam weld with its two mapping passes, and the removal of the welded
// vertices. Prints each step's time and the ratio of all of them to a plain
// copy of the bones' vertices, UVs and quads into arrays, measured in the
// same run.

#include "benchtiming.h"
#include "lufiguremesh.h"
#include "oxbenchapp.h"
#include "oxbenchchainfigure.h"
#include "oxbone.h"
#include "oxpolymesh.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    const BenchWeldFigure weld = makeBenchWeldFigure("fbx weld");
    OxSkeleton* figure = weld.figure;
    const int vertices = weld.vertices;
    const double copy = weld.copy;

    // The fastest run of each step: the machine's other load only ever adds time.
    const char* const steps[] = {"lists", "convert bones", "weld bones", "remove welded vertices"};
    double best[4] = {1e300, 1e300, 1e300, 1e300};
    int kept = 0;
    for (int run = 0; run < kRuns; ++run) {
        LuFigureMesh mesh;
        const double times[4] = {benchtiming::once([&] {
                                     mesh.setFigure(figure);
                                     mesh.buildShape();
                                 }),
                                 benchtiming::once([&] { mesh.convertBones(-1, -1); }),
                                 benchtiming::once([&] { mesh.weldBones(); }), benchtiming::once([&] {
                                     mesh.updateUvCounts();
                                     mesh.removeWeldedVertices();
                                 })};
        for (int s = 0; s < 4; ++s)
            best[s] = std::min(best[s], times[s]);
        kept = mesh.getGeometry()->getNumVertices();
    }
    double total = 0;
    std::printf("plain copy of the bone meshes: %.1f ms\n", copy);
    for (int s = 0; s < 4; ++s) {
        std::printf("%s: %.1f ms, %.2fx the copy\n", steps[s], best[s], best[s] / copy);
        total += best[s];
    }
    std::printf("figure mesh in all: %.1f ms (%d of %d vertices kept), %.2fx the copy\n", total, kept, vertices, total / copy);
    if (kept != vertices - (kBenchWeldBones - 1) * kBenchWeldColumns)
        return 1;
    return 0;
}
