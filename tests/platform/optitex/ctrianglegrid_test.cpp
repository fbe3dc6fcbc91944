#include "ctrianglegrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string name;
    float corner[3][3];
    CVec3 normal; // of the winding, at the step's start
};

// Spread along X in reverse order, so that the build moves them.
const std::vector<Case> kCases = {
    {"faces up", {{40, 0, 0}, {40, 0, 1}, {41, 0, 0}}, {0, 1, 0}},
    {"faces down", {{30, 0, 0}, {31, 0, 0}, {30, 0, 1}}, {0, -1, 0}},
    {"faces along z, long and thin", {{20, 0, 0}, {29, 0, 0}, {20, 0.01f, 0}}, {0, 0, 1}},
    {"no area", {{10, 0, 0}, {11, 1, 1}, {12, 2, 2}}, {0, 0, 0}},
    {"faces along x", {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 0, 0}},
};

void fill(CTriangleGrid& grid, float motionY)
{
    std::vector<CTriangleGrid::Triangle>& triangles = grid.Triangles();
    triangles.clear();
    for (size_t k = 0; k < kCases.size(); ++k) {
        CTriangleGrid::Triangle tri{};
        std::copy(&kCases[k].corner[0][0], &kCases[k].corner[0][0] + 9, &tri.corner[0][0]);
        // The first corner of each rises, tilting the triangle over the step.
        tri.motion[0][1] = motionY;
        tri.filed = uint32_t(k);
        triangles.push_back(tri);
    }
    grid.Build();
}

void expectNear(const CVec3& actual, const CVec3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-12) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-12) << what;
}

} // namespace

TEST(TriangleGrid, NormalsFollowTheTrianglesThroughTheBuildsReorderAndTheirMotion)
{
    CTriangleGrid grid;
    // Static, moving, then static again: a rebuild never keeps the last build's normals.
    for (const float motionY : {0.0f, 0.5f, 0.0f}) {
        fill(grid, motionY);
        ASSERT_EQ(grid.Moves(), motionY != 0);
        ASSERT_EQ(grid.Count(), kCases.size());
        bool reordered = false;
        for (uint32_t index = 0; index < grid.Count(); ++index) {
            const CTriangleGrid::Triangle& tri = grid.At(index);
            reordered = reordered || tri.filed != index;
            const Case& c = kCases[tri.filed];
            const std::string what = c.name + ", motion " + std::to_string(motionY);
            expectNear(grid.NormalAt(index, 0), c.normal, what + " at the start");
            for (const double t : {0.0, 0.5, 1.0})
                expectNear(grid.NormalAt(index, t), tri.Normal(t), what + " at " + std::to_string(t));
        }
        EXPECT_TRUE(reordered) << "the cases must be moved by the build";
    }
}

TEST(TriangleGrid, AMovingTrianglesNormalTurnsWithIt)
{
    CTriangleGrid grid;
    fill(grid, 1.0f);
    for (uint32_t index = 0; index < grid.Count(); ++index)
        if (kCases[grid.At(index).filed].name == "faces up") {
            // Its first corner rises by 1 over the step, as long as its edges.
            const double third = 1 / std::sqrt(3.0);
            expectNear(grid.NormalAt(index, 1), {third, third, third}, "at the end");
            EXPECT_GT(grid.NormalAt(index, 0.5).y, third) << "less tilted half way";
        }
}
