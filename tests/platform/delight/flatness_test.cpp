#include "dlflatness.h"
#include "dlpatchmesh.h"
#include "dlquadrics.h"
#include "dlrenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Object space seen straight on, one unit a pixel.
bool flatnessUnitRaster(const DlVec3& p, float& x, float& y)
{
    x = p.x, y = p.y;
    return true;
}

// The largest distance of a sphere's latitude circles from the chords of its diced outline, seen along z.
float flatnessOutlineDeviation(const DlMesh& mesh)
{
    float largest = 0;
    for (size_t t = 0; t < mesh.triangles.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            const size_t i = size_t(mesh.triangles[t + e]), j = size_t(mesh.triangles[t + (e + 1) % 3]);
            if (mesh.st[2 * i + 1] != mesh.st[2 * j + 1])
                continue; // not along a latitude circle
            const DlVec3 a = mesh.P[i], b = mesh.P[j];
            const DlVec3 middle = (a + b) * 0.5f;
            largest = std::max(largest, std::hypot(a.x, a.y) - std::hypot(middle.x, middle.y));
        }
    return largest;
}

// A point of the Bezier patch over a 4x4 grid of control points.
DlVec3 flatnessBezierPoint(const std::vector<DlVec3>& control, float u, float v)
{
    const auto weights = [](float t, float w[4]) {
        const float s = 1 - t;
        w[0] = s * s * s, w[1] = 3 * t * s * s, w[2] = 3 * t * t * s, w[3] = t * t * t;
    };
    float wu[4], wv[4];
    weights(u, wu);
    weights(v, wv);
    DlVec3 p;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            p += control[size_t(4 * j + i)] * (wu[i] * wv[j]);
    return p;
}

} // namespace

TEST(Flatness, SpheresAreDicedUntilTheirOutlineStaysWithinTheFlatness)
{
    const struct {
        float radius, pixels;
    } cases[] = {{100, 0.1f}, {100, 0.5f}, {1000, 0.1f}, {10, 0.1f}, {100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.radius) + " pixels wide, flatness " + std::to_string(c.pixels));
        DlFlatness flatness(flatnessUnitRaster, c.pixels, size_t(1) << 22);
        const DlMesh mesh = dlCreateSphere(c.radius, -c.radius, c.radius, 360, DlParamList(), &flatness);
        const float deviation = flatnessOutlineDeviation(mesh);
        EXPECT_LE(deviation, c.pixels * 1.05f);
        // Not much finer than asked: a step twice as long would stray four times as far.
        EXPECT_GT(deviation, c.pixels / 5);
        EXPECT_FALSE(flatness.capped());
    }
}

TEST(Flatness, TheCapKeepsTheProportionAndIsReported)
{
    DlFlatness flatness(flatnessUnitRaster, 0.001f, 5000);
    const DlMesh mesh = dlCreateSphere(1000, -1000, 1000, 360, DlParamList(), &flatness);
    EXPECT_TRUE(flatness.capped());
    EXPECT_LE(mesh.triangles.size() / 3, size_t(2 * 5000));
    EXPECT_GT(mesh.triangles.size() / 3, size_t(2 * 2000));
    // A straight side needs no more than one step along it, whatever the flatness.
    int nu = 8, nv = 8;
    DlFlatness fine(flatnessUnitRaster, 0.001f, 5000);
    fine.gridSize([](float u, float v) { return DlVec3(100 * u, 100 * v, 0); }, nu, nv);
    EXPECT_EQ(nu, 1);
    EXPECT_EQ(nv, 1);
    EXPECT_FALSE(fine.capped());
}

TEST(Flatness, BicubicPatchesAreDicedUntilTheirGridLinesStayWithinTheFlatness)
{
    // A 200-pixel square whose middle bulges towards the viewer and sideways.
    std::vector<DlVec3> control;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const bool inner = i % 3 != 0 && j % 3 != 0;
            control.emplace_back(200 * i / 3.0f + (inner ? 60 : 0), 200 * j / 3.0f, inner ? 80 : 0);
        }
    DlParam points;
    points.spelled = points.name = "P";
    points.decl = DlDeclaration::parse("vertex point");
    for (const DlVec3& p : control)
        points.floats.insert(points.floats.end(), {p.x, p.y, p.z});
    DlParamList params;
    params.params.push_back(points);
    for (float pixels : {0.1f, 2.0f}) {
        SCOPED_TRACE("flatness " + std::to_string(pixels));
        DlFlatness flatness(flatnessUnitRaster, pixels, size_t(1) << 22);
        std::string error;
        const DlMesh mesh = dlCreatePatchMesh("bicubic", 4, "nonperiodic", 4, "nonperiodic", params, DlAttributes::bezierBasis(),
                                              DlAttributes::bezierBasis(), &error, &flatness);
        ASSERT_TRUE(error.empty()) << error;
        float largest = 0;
        for (size_t t = 0; t < mesh.triangles.size(); t += 3)
            for (int e = 0; e < 3; ++e) {
                const size_t a = size_t(mesh.triangles[t + e]), b = size_t(mesh.triangles[t + (e + 1) % 3]);
                const float du = mesh.st[2 * b] - mesh.st[2 * a], dv = mesh.st[2 * b + 1] - mesh.st[2 * a + 1];
                if (du != 0 && dv != 0)
                    continue; // diagonals are not grid lines
                const DlVec3 truth = flatnessBezierPoint(control, (mesh.st[2 * a] + mesh.st[2 * b]) / 2,
                                                         (mesh.st[2 * a + 1] + mesh.st[2 * b + 1]) / 2);
                const DlVec3 chord = (mesh.P[a] + mesh.P[b]) * 0.5f;
                largest = std::max(largest, std::hypot(truth.x - chord.x, truth.y - chord.y));
            }
        EXPECT_LE(largest, pixels * 1.05f);
        EXPECT_GT(largest, pixels / 5);
    }
}
