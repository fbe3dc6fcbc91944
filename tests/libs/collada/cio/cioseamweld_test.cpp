// The seam weld between two bones: which bone vertex each partner vertex
// takes, seen through the corners of a geometry the weld is applied to.
#include "cioseamweld.h"

#include "ciotestfigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Valid positions are 0 to 7; the cases use 9 as an index outside the geometry.
constexpr int kPositions = 8;

struct WeldVertex {
    int index; // the merged geometry's position
    float x, y, z;
};

// Fills indices and coordinates in the same order, so entry i of one belongs to entry i of the
// other.
void setVertices(CioTestBone& bone, const std::vector<WeldVertex>& vertices)
{
    std::vector<float> xyz;
    for (const WeldVertex& vertex : vertices) {
        bone.AddVertexIndex(vertex.index);
        xyz.insert(xyz.end(), {vertex.x, vertex.y, vertex.z});
    }
    bone.SetVertexPositions(int(vertices.size()), xyz.data());
}

// The positions of the corners of one polygon over every position in order,
// after the weld of `bone` and `partner`.
std::vector<int> weldedCorners(const std::vector<WeldVertex>& bone, const std::vector<WeldVertex>& partner, float tolerance)
{
    CioTestBone boneAccumulator, partnerAccumulator;
    setVertices(boneAccumulator, bone);
    setVertices(partnerAccumulator, partner);
    CioSmartPtr<ICioGeometryAccumulator> geometry = CioCreateGeometryAccumulator();
    // All positions are zero, so the differences between the cases come from the coordinates given
    // to the bones.
    const std::vector<float> positions(3 * kPositions, 0.0f);
    geometry->SetPositions(kPositions, positions.data());
    // One polygon with corner p at position p makes each weld visible: a changed entry p shows
    // which position replaced p.
    geometry->BeginPolygon(0);
    for (int p = 0; p < kPositions; ++p)
        geometry->AddCorner(p, -1, -1);
    geometry->EndPolygon();

    CioSeamWeld weld(kPositions, tolerance);
    weld.AddPair(&boneAccumulator, &partnerAccumulator);
    weld.Apply(geometry);
    std::vector<int> corners;
    ICioPolygon* polygon = geometry->GetPolygon(0);
    for (int c = 0; c < polygon->GetCornerCount(); ++c) {
        // Stays -1 if GetCorner writes nothing, which no expected list contains.
        int position = -1;
        polygon->GetCorner(c, &position, nullptr, nullptr);
        corners.push_back(position);
    }
    return corners;
}

} // namespace

TEST(CioSeamWeld, EachPartnerVertexTakesTheFirstBoneVertexStrictlyWithinTheTolerance)
{
    // Comparisons with NaN are false, and infinity minus infinity is NaN too, so neither can count
    // as within a tolerance.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<WeldVertex> bone;
        std::vector<WeldVertex> partner;
        float tolerance;
        std::vector<int> corners;
    };
    // An expected list reads as the new position of each corner. In the first case the partner at
    // 1.0 is 0.07 from bone vertex 0 and 0.05 from bone vertex 1; both are within 0.1, so vertex 0
    // wins although 1 is nearer, and corner 0 becomes 5. In the strict case a distance of exactly
    // 0.5 does not weld at tolerance 0.5.
    const Case cases[] = {
        // 0.93 and 1.05 lie in neighbouring cells of the search; the first by index wins.
        {"first bone vertex by index", {{0, 0.93f, 0, 0}, {1, 1.05f, 0, 0}}, {{5, 1.0f, 0, 0}}, 0.1f, {5, 1, 2, 3, 4, 5, 6, 7}},
        {"later partner vertex wins", {{0, 0, 0, 0}}, {{5, 0, 0, 0}, {6, 0.01f, 0, 0}}, 0.1f, {6, 1, 2, 3, 4, 5, 6, 7}},
        {"tolerance is strict on every axis",
         {{0, 0, 0, 0}, {1, 0, 3, 0}},
         {{5, 0.5f, 0, 0}, {6, 0, 3, 0.75f}},
         0.5f,
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"vertices that are not finite weld nothing",
         {{0, nan, 0, 0}, {1, infinity, 0, 0}},
         {{5, nan, 0, 0}, {6, infinity, 0, 0}},
         0.1f,
         {0, 1, 2, 3, 4, 5, 6, 7}},
        {"far out vertices", {{0, 1e30f, 0, 0}, {1, 1e30f, 1, 0}}, {{5, 1e30f, 1, 0}}, 1e-6f, {0, 5, 2, 3, 4, 5, 6, 7}},
        {"tolerance without end", {{0, 0, 0, 0}, {1, 5, 5, 5}}, {{5, 100, 0, 0}}, infinity, {5, 1, 2, 3, 4, 5, 6, 7}},
        {"only vertices near the other's box meet",
         {{0, 0, 0, 0}, {1, 0, 2, 2}, {2, 0.05f, -5, 0}},
         {{5, 0.05f, 2.05f, 1.95f}, {6, 0, -5, 0.15f}, {7, 40, 2, 2}},
         0.1f,
         {0, 5, 2, 3, 4, 5, 6, 7}},
        {"tolerance 0", {{0, 0, 0, 0}}, {{5, 0, 0, 0}}, 0.0f, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"index outside the geometry",
         {{0, 0, 0, 0}, {9, 1, 0, 0}},
         {{9, 0, 0, 0}, {4, 1, 0, 0}},
         0.1f,
         {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    // The case name is added to a failure, and EXPECT_EQ lets the remaining cases run.
    for (const Case& c : cases)
        EXPECT_EQ(weldedCorners(c.bone, c.partner, c.tolerance), c.corners) << c.name;
}
