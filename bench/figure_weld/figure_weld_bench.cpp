// Welds a generated figure of 60 bones, 200,000 vertices in all, each bone a
// grid whose bottom row lies on its parent's top row and is welded to it, into
// one mesh: with the seams welded and unused vertices removed, and as a plain
// append. Prints both times and their ratios to a plain copy of the bones'
// vertices, UVs and quads into arrays, measured in the same run (the welder
// also poses each bone and builds a checked mesh).

#include "benchtiming.h"
#include "oxbenchapp.h"
#include "oxbenchchainfigure.h"
#include "oxbone.h"
#include "oxfigurewelder.h"
#include "oxpolymesh.h"
#include "oxskeleton.h"

#include <cstdio>

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    const BenchWeldFigure weld = makeBenchWeldFigure("figure weld");
    OxSkeleton* figure = weld.figure;
    const double copy = weld.copy;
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
