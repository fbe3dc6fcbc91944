// Times steps of the cloth engine: a 200 cm garment of 10 201 vertices
// dropped onto a sphere body of about 50 000 triangles, 200 steps of 10 ms;
// the same run without the body gives the cost of collisions as a ratio.
// The goal: a step under 10 ms. Beside the time, how far the garment's edges
// are stretched over their rest lengths at the end (95th percentile and
// largest), which must not grow with the garment's resolution.

#include <algorithm>
#include <cstdio>

#include "benchtiming.h"
#include "cclothmodel.h"
#include "clothfixtures.h"
#include "cscenegraph3d.h"
#include "csimulationmanager.h"

namespace {

constexpr int Steps = 200;
constexpr int Cells = 100;
constexpr int Stacks = 160, Slices = 160;
constexpr double Radius = 50.0;

struct Stretch {
    double p95 = 0, largest = 0;
};

// The ms per step of one run; the body sits under the garment when asked.
double runDrape(bool withBody, int& triangles, Stretch& stretch)
{
    CSceneGraph3d graph;
    const double corner[3] = {0.0, Radius + 1.0, 0.0};
    const double centre[3] = {100.0, 0.0, 100.0};
    clothfixtures::addCloth(graph, "Garment", Cells, 200.0, corner, clothfixtures::Plane::Horizontal);
    triangles = withBody ? clothfixtures::addSphere(graph, "Body", Radius, centre, Stacks, Slices)->FaceCount() : 0;
    CSimulationManager manager(&graph, 1);
    manager.Start(true);
    int status = 0;
    const double ms = benchtiming::bestOf(
        [&] {
            for (int s = 0; s < Steps; ++s)
                status |= manager.Step(-1.0);
        },
        1);
    if (status != 0)
        std::printf("the solver failed (status %d)\n", status);
    const CClothModel& garment = *graph.FindModel("Garment");
    stretch = {clothfixtures::stretchPercentile(garment, 0.95), clothfixtures::stretchPercentile(garment, 1.0)};
    return ms / Steps;
}

} // namespace

int main()
{
    int triangles = 0, none = 0;
    double withBody = 1e300, withoutBody = 1e300;
    Stretch stretch, falling;
    for (int run = 0; run < 2; ++run) {
        withBody = std::min(withBody, runDrape(true, triangles, stretch));
        withoutBody = std::min(withoutBody, runDrape(false, none, falling));
    }
    std::printf("garment: %d vertices; body: %d triangles; %d steps\n", (Cells + 1) * (Cells + 1), triangles, Steps);
    std::printf("cloth step: %.3f ms (goal below 10); without the body %.3f ms; ratio %.2f\n", withBody, withoutBody,
                withBody / withoutBody);
    std::printf("stretch on the body: 95th percentile %.4f, largest %.4f\n", stretch.p95, stretch.largest);
    return 0;
}
