/*
 * Builds quadric meshes directly, without rendering, and checks their points and normals. One test
 * compares normals with directions from the origin; the other recovers the grid's row length from
 * the st values and compares opposite edges. Both run a table of cases whose meshes are built
 * inside the loop, under a trace that names the case.
 */
#include "dlquadrics.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct QuadricCase {
    const char* what;
    std::function<DlMesh()> make;
};

} // namespace

TEST(QuadricTest, SphereNormalsPointAlongTheirRadiusUpToThePoles)
{
    // The cuts and the partial sweep vary whether the rings at the ends shrink to a pole, where a
    // normal is hardest to derive.
    const QuadricCase cases[] = {
        {"a whole sphere", [] { return dlCreateSphere(1, -1, 1, 360, DlParamList()); }},
        {"a sphere cut above its lower pole, swept part way", [] { return dlCreateSphere(2, -2, 0.5f, 270, DlParamList()); }},
        {"a sphere cut below its upper pole", [] { return dlCreateSphere(0.5f, -0.2f, 0.5f, 360, DlParamList()); }},
        {"a sphere cut at both ends", [] { return dlCreateSphere(1, -0.5f, 0.5f, 360, DlParamList()); }},
    };
    for (const QuadricCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DlMesh mesh = c.make();
        // The loop below indexes N with P's positions, so a mismatch has to end the test here.
        ASSERT_EQ(mesh.N.size(), mesh.P.size());
        for (size_t i = 0; i < mesh.P.size(); ++i)
            ASSERT_GT(dlDot(mesh.N[i], dlNormalize(mesh.P[i])), 0.999f) << "vertex " << i << " at z " << mesh.P[i].z;
    }
}

TEST(QuadricTest, ClosedSurfacesMeetThemselvesExactlyAtTheirSeams)
{
    // Each mesh and, below, whether its grid closes around u and around v.
    const QuadricCase cases[] = {
        {"a whole cylinder", [] { return dlCreateCylinder(100, -1, 1, 360, DlParamList()); }},
        {"a whole sphere", [] { return dlCreateSphere(50, -50, 50, 360, DlParamList()); }},
        {"a whole torus", [] { return dlCreateTorus(30, 10, 0, 360, 360, DlParamList()); }},
        {"half a cylinder", [] { return dlCreateCylinder(100, -1, 1, 180, DlParamList()); }},
    };
    // Matched to cases by index, so the three arrays have to change together.
    const bool closedU[] = {true, true, true, false}, closedV[] = {false, false, true, false};
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].what);
        const DlMesh mesh = cases[k].make();
        // The grid's rows are as long as the run of points before the first one repeats its st.v.
        int rowLength = 1;
        while (rowLength < int(mesh.P.size()) && mesh.st[2 * size_t(rowLength) + 1] == mesh.st[1])
            ++rowLength;
        const int rows = int(mesh.P.size()) / rowLength;
        for (int r = 0; r < rows; ++r) {
            // Compared without tolerance: at radius 100 even a rounding difference would leave a
            // crack at the seam.
            const DlVec3 first = mesh.P[size_t(r * rowLength)], last = mesh.P[size_t(r * rowLength + rowLength - 1)];
            EXPECT_EQ(first.x == last.x && first.y == last.y && first.z == last.z, closedU[k]) << "row " << r;
        }
        for (int i = 0; i < rowLength; ++i) {
            // The first and last rows coincide only for the torus; a sphere's end rows are its two
            // opposite poles.
            const DlVec3 first = mesh.P[size_t(i)], last = mesh.P[size_t((rows - 1) * rowLength + i)];
            EXPECT_EQ(first.x == last.x && first.y == last.y && first.z == last.z, closedV[k]) << "column " << i;
        }
    }
}
