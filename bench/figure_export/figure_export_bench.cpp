// Builds and writes a generated figure of 60 bones and about 200,000 quads,
// each bone welded to the one before it, and prints the seconds of the
// figure accumulator's Build and Write. The seam search compares vertex
// pairs one by one, without a spatial index; these figures show its cost.

#include "ciogeneratedfigure.h"
#include "icio.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int kBones = 60;
constexpr int kSquares = 58; // 60 x 58 x 58 = 201,840 quads

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    CioGeneratedFigure figure(kSquares, CioGeneratedFigure::Chain(kBones));
    std::printf("figure: %d bones, %d quads\n", kBones, figure.quadCount());

    const auto buildStart = std::chrono::steady_clock::now();
    const bool built = figure.figure->Build();
    const double buildSeconds = secondsSince(buildStart);

    CioSmartPtr<ICioMorph> morph;
    CioSmartPtr<ICioSkin> skin;
    CioSmartPtr<ICioSkinInstance> instance;
    const auto writeStart = std::chrono::steady_clock::now();
    const bool written = built && figure.figure->Write(morph.Slot(), skin.Slot(), instance.Slot(), true);
    const double writeSeconds = secondsSince(writeStart);

    std::printf("Build: %.3f s, %d positions\n", buildSeconds, figure.figure->GetGeometryAccumulator()->GetPositionCount());
    std::printf("Write: %.3f s, %d skin joints\n", writeSeconds, skin ? skin->GetJointCount() : 0);
    if (!written) {
        std::fprintf(stderr, "the figure was not %s\n", built ? "written" : "built");
        return 1;
    }
    return 0;
}
