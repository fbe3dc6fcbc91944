#include "dlflatness.h"
#include "dlpatchmesh.h"
#include "dlquadrics.h"
#include "dlrenderer.h"
#include "dlsubdivisionmesh.h"
#include "dlthinprimitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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

// The points as the "P" parameter of a primitive.
DlParamList flatnessPoints(const std::vector<DlVec3>& points)
{
    DlParam p;
    p.spelled = p.name = "P";
    p.decl = DlDeclaration::parse("vertex point");
    for (const DlVec3& v : points)
        p.floats.insert(p.floats.end(), {v.x, v.y, v.z});
    DlParamList params;
    params.params.push_back(p);
    return params;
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
    const DlParamList params = flatnessPoints(control);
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

namespace {

// How far out the mesh reaches along a direction of the view plane.
float flatnessReach(const DlMesh& mesh, float angle)
{
    float reach = -1e30f;
    for (const DlVec3& p : mesh.P)
        reach = std::max(reach, p.x * std::cos(angle) + p.y * std::sin(angle));
    return reach;
}

// The centre line of a ribbon of one curve: the middle of each pair of its vertices.
std::vector<DlVec3> flatnessCentreLine(const DlMesh& mesh)
{
    std::vector<DlVec3> line;
    for (size_t i = 0; i + 1 < mesh.P.size(); i += 2)
        line.push_back((mesh.P[i] + mesh.P[i + 1]) * 0.5f);
    return line;
}

// The largest distance on screen of a centre line's chords from the curve at their middles.
float flatnessChordDeviation(const std::vector<DlVec3>& line, const std::function<DlVec3(float)>& curve)
{
    float largest = 0;
    const float steps = float(line.size() - 1);
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const DlVec3 truth = curve((float(i) + 0.5f) / steps), chord = (line[i] + line[i + 1]) * 0.5f;
        largest = std::max(largest, std::hypot(truth.x - chord.x, truth.y - chord.y));
    }
    return largest;
}

} // namespace

// A cube's subdivision surface, 200 pixels across, is refined until its outline stays within
// the flatness of the limit surface's (taken from a much finer refinement), and not much
// further; without a flatness it keeps its fixed two steps.
TEST(Flatness, SubdivisionSurfacesAreRefinedUntilTheirOutlineStaysWithinTheFlatness)
{
    std::vector<DlVec3> corners;
    for (int k = 0; k < 8; ++k)
        corners.emplace_back(k & 1 ? 100 : -100, k & 2 ? 100 : -100, k & 4 ? 100 : -100);
    const std::vector<int> faces(6, 4);
    const std::vector<int> vertices = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};
    const DlParamList params = flatnessPoints(corners);
    std::string error;
    const DlMesh limit = dlCreateSubdivisionMesh(faces, vertices, {}, params, 7, &error);
    ASSERT_TRUE(error.empty()) << error;
    size_t coarser = 0;
    for (float pixels : {4.0f, 0.5f, 0.05f}) {
        SCOPED_TRACE("flatness " + std::to_string(pixels));
        DlFlatness flatness(flatnessUnitRaster, pixels, size_t(1) << 22);
        const DlMesh mesh = dlCreateSubdivisionMesh(faces, vertices, {}, params, 2, &error, &flatness);
        float largest = 0;
        for (int k = 0; k < 64; ++k) {
            const float angle = float(k) * float(M_PI) / 32;
            largest = std::max(largest, std::fabs(flatnessReach(limit, angle) - flatnessReach(mesh, angle)));
        }
        EXPECT_LE(largest, pixels * 1.5f);
        EXPECT_GT(mesh.triangles.size(), coarser);
        coarser = mesh.triangles.size();
    }
    EXPECT_EQ(dlCreateSubdivisionMesh(faces, vertices, {}, params, 2, &error).triangles.size(), size_t(6 * 16 * 2 * 3));
}

// Cubic and non-uniform curves take as many steps as keep their chords within the flatness.
TEST(Flatness, CurvesAreSteppedUntilTheirChordsStayWithinTheFlatness)
{
    const std::vector<DlVec3> control = {{0, 0, 0}, {0, 300, 0}, {300, 300, 0}, {300, 0, 0}};
    const auto bezier = [&](float t) {
        const float s = 1 - t;
        return control[0] * (s * s * s) + control[1] * (3 * t * s * s) + control[2] * (3 * t * t * s) + control[3] * (t * t * t);
    };
    DlParamList params = flatnessPoints(control);
    DlParam width;
    width.spelled = width.name = "constantwidth";
    width.decl = DlDeclaration::parse("constant float");
    width.floats = {1};
    params.params.push_back(width);
    // An order-4 curve over the knots 0 0 0 0 1 1 1 1 is the same Bezier curve.
    const float knots[] = {0, 0, 0, 0, 1, 1, 1, 1}, lo = 0, hi = 1;
    const DlVec3 eye(150, 150, -1000);
    for (float pixels : {2.0f, 0.1f}) {
        SCOPED_TRACE("flatness " + std::to_string(pixels));
        std::string error;
        DlFlatness cubicFlatness(flatnessUnitRaster, pixels, size_t(1) << 22);
        const DlMesh cubic =
            dlCreateCurves("cubic", {4}, "nonperiodic", params, DlAttributes::bezierBasis(), eye, &error, &cubicFlatness);
        DlFlatness nuFlatness(flatnessUnitRaster, pixels, size_t(1) << 22);
        const DlMesh nu = dlCreateNuCurves({4}, {4}, knots, &lo, &hi, params, eye, &error, &nuFlatness);
        ASSERT_TRUE(error.empty()) << error;
        for (const DlMesh* mesh : {&cubic, &nu}) {
            const float deviation = flatnessChordDeviation(flatnessCentreLine(*mesh), bezier);
            EXPECT_LE(deviation, pixels * 1.05f);
            EXPECT_GT(deviation, pixels / 5);
        }
    }
}
