#include "dlmicropolygondicer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace {

// A 32x32 frame seen through a 30 degree lens.
DlOptions dicingFrame()
{
    DlOptions options;
    options.xres = options.yres = 32;
    options.perspective = true;
    options.fov = 30;
    return options;
}

// Two triangles covering [-1, 1] x [-1, 1] at the given depth, with texture coordinates.
DlMesh dicingSquare(float z)
{
    DlMesh mesh;
    mesh.P = {{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}};
    mesh.st = {0, 0, 1, 0, 1, 1, 0, 1};
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(0, 2, 3);
    return mesh;
}

float longestRasterEdge(const DlMicropolygonDicer& dicer, const DlMesh& mesh)
{
    float longest = 0;
    for (size_t t = 0; t < mesh.triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e)
            longest = std::max(longest, dicer.rasterLength(mesh.P[size_t(mesh.triangles[t + e])],
                                                           mesh.P[size_t(mesh.triangles[t + (e + 1) % 3])]));
    return longest;
}

} // namespace

TEST(MicropolygonDicer, EdgesShrinkToTheShadingRateWithoutCracks)
{
    size_t previous = 0;
    for (float rate : {64.0f, 4.0f, 1.0f, 0.25f}) {
        SCOPED_TRACE(rate);
        const DlMicropolygonDicer dicer(dicingFrame(), rate);
        DlMesh mesh = dicingSquare(5);
        ASSERT_TRUE(dicer.dice(mesh, 1000000));
        EXPECT_LE(longestRasterEdge(dicer, mesh), std::sqrt(rate) + 1e-3f);
        EXPECT_GT(mesh.triangles.size(), previous); // a finer rate dices finer
        previous = mesh.triangles.size();
        // Every edge inside the square is shared by exactly two triangles in opposite
        // directions: no T-junction leaves a crack, and the winding stays.
        std::map<std::pair<int, int>, int> directed;
        for (size_t t = 0; t < mesh.triangles.size(); t += 3)
            for (int e = 0; e < 3; ++e)
                ++directed[{mesh.triangles[t + e], mesh.triangles[t + (e + 1) % 3]}];
        for (const auto& edge : directed) {
            EXPECT_EQ(edge.second, 1);
            const DlVec3 a = mesh.P[size_t(edge.first.first)], b = mesh.P[size_t(edge.first.second)];
            const bool onBorder = (std::fabs(a.x) == 1 && a.x == b.x) || (std::fabs(a.y) == 1 && a.y == b.y);
            if (!onBorder) {
                EXPECT_EQ(directed.count({edge.first.second, edge.first.first}), 1u);
            }
        }
        // Texture coordinates follow the points.
        for (size_t v = 0; v < mesh.P.size(); ++v) {
            EXPECT_NEAR(mesh.st[2 * v], (mesh.P[v].x + 1) / 2, 1e-5f);
            EXPECT_NEAR(mesh.st[2 * v + 1], (mesh.P[v].y + 1) / 2, 1e-5f);
        }
    }
}

TEST(MicropolygonDicer, FarOrOverBudgetMeshesStayAsTheyWere)
{
    const DlMicropolygonDicer dicer(dicingFrame(), 1);
    // Far away the square covers under a pixel: nothing to split.
    DlMesh far = dicingSquare(5000);
    ASSERT_TRUE(dicer.dice(far, 100));
    EXPECT_EQ(far.triangles.size(), 6u);
    // Near, it would need far more triangles than allowed.
    DlMesh nearby = dicingSquare(5);
    EXPECT_FALSE(dicer.dice(nearby, 100));
    EXPECT_EQ(nearby.triangles.size(), 6u);
    EXPECT_EQ(nearby.P.size(), 4u);
    // Edges reaching behind the eye are not split.
    DlMesh behind = dicingSquare(-1);
    ASSERT_TRUE(dicer.dice(behind, 100));
    EXPECT_EQ(behind.triangles.size(), 6u);
}
