#include "dlblobby.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The floats of a primitive placed by a scale and a translation.
void placed(std::vector<float>& floats, float sx, float sy, float sz, float x, float y, float z)
{
    const float m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, x, y, z, 1};
    floats.insert(floats.end(), m, m + 16);
}

struct MeshMeasure {
    int triangles = 0;
    double area = 0, reach = 0; // reach: the mean distance from the origin over the area
    DlVec3 centroid;            // of the area
};

MeshMeasure measure(const DlMesh& mesh)
{
    MeshMeasure m;
    m.triangles = mesh.triangleCount();
    DlVec3 weighted;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const DlVec3 &a = mesh.P[size_t(mesh.triangles[t])], &b = mesh.P[size_t(mesh.triangles[t + 1])],
                     &c = mesh.P[size_t(mesh.triangles[t + 2])];
        const double area = 0.5 * dlLength(dlCross(b - a, c - a));
        m.area += area;
        m.reach += area * dlLength((a + b + c) / 3.0f);
        weighted += (a + b + c) * float(area / 3);
    }
    m.centroid = weighted / float(m.area);
    m.reach /= m.area;
    return m;
}

// A blobby and what its surface measured when the whole program was polygonised at once.
struct BlobbyCase {
    const char* name;
    int leaves;
    std::vector<int> code;
    std::vector<float> floats;
    MeshMeasure expected;
};

// Two ellipsoids and a segment blended, a smaller ellipsoid carved out of them and an
// ellipsoid apart joined by the maximum.
BlobbyCase carvedBlend()
{
    BlobbyCase c{"carved blend",
                 5,
                 {1001, 0, 1001, 16, 1002, 32, 1001, 55, 1001, 71, 0, 3, 0, 1, 2, 4, 5, 3, 2, 2, 6, 4},
                 {},
                 {6560, 9.039320, 1.064927, DlVec3(0.388840f, 0.047756f, 0.088694f)}};
    placed(c.floats, 1, 1, 1, -0.6f, 0, 0);
    placed(c.floats, 0.8f, 1.2f, 0.8f, 0.6f, 0.2f, 0);
    const float segment[7] = {0, -1, 0, 0, 1, 0.5f, 0.5f};
    c.floats.insert(c.floats.end(), segment, segment + 7);
    placed(c.floats, 1, 1, 1, 0, 0, 0);
    placed(c.floats, 0.5f, 0.5f, 0.5f, 0, 0, 0.8f);
    placed(c.floats, 0.7f, 0.7f, 0.7f, 3, 0, 0);
    return c;
}

// A thousand ellipsoids along a spiral over a sphere, summed, their product with a constant
// and their maximum with a large ellipsoid at the centre taken.
BlobbyCase spiral()
{
    constexpr int kCount = 1000;
    BlobbyCase c{"spiral", kCount + 1, {}, {}, {109824, 115.743346, 1.919043, DlVec3(0, 0, 0)}};
    for (int i = 0; i < kCount; ++i) {
        const float z = 1 - 2 * (i + 0.5f) / kCount, r = std::sqrt(1 - z * z), angle = 2.39996f * float(i);
        c.code.insert(c.code.end(), {1001, 16 * i});
        placed(c.floats, 0.3f, 0.3f, 0.3f, 2 * r * std::cos(angle), 2 * r * std::sin(angle), 2 * z);
    }
    c.code.insert(c.code.end(), {1001, 16 * kCount, 1000, 16 * kCount + 16, 0, kCount});
    for (int i = 0; i < kCount; ++i)
        c.code.push_back(i);
    placed(c.floats, 2.1f, 2.1f, 2.1f, 0, 0, 0);
    c.floats.push_back(1.5f);
    c.code.insert(c.code.end(), {1, 2, kCount + 2, kCount + 1, 2, 2, kCount + 3, kCount});
    return c;
}

} // namespace

// Polygonised block by block in parallel, each block seeing only the primitives that reach
// it, the surfaces are the ones the whole program polygonised at once gave.
TEST(BlobbyTest, PolygonisesTheSameSurfaceBlockByBlock)
{
    for (const BlobbyCase& c : {carvedBlend(), spiral()}) {
        SCOPED_TRACE(c.name);
        DlBlobby blobby;
        std::string error;
        ASSERT_TRUE(
            blobby.compile(c.leaves, c.code.data(), int(c.code.size()), c.floats.data(), int(c.floats.size()), {}, {}, &error))
            << error;
        const DlMesh mesh = blobby.polygonise();
        const MeshMeasure m = measure(mesh);
        EXPECT_EQ(m.triangles, c.expected.triangles);
        EXPECT_NEAR(m.area, c.expected.area, 1e-5 * c.expected.area);
        EXPECT_NEAR(m.reach, c.expected.reach, 1e-5);
        EXPECT_LT(dlLength(m.centroid - c.expected.centroid), 1e-4f);
        EXPECT_EQ(mesh.N.size(), mesh.P.size());
    }
}
