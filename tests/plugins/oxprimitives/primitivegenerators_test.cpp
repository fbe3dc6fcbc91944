// The generators' exact output on the smallest shapes, over a sink that
// records every call.
#include "oxgridgenerators.h"
#include "oxrevolvedgenerators.h"
#include "recordingsink.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using oxtest::RecordingSink;
using Vertex = RecordingSink::Vertex;
using UV = RecordingSink::UV;

// Keeps the order of the corners, so a comparison checks the winding and the starting corner as
// well as which vertices are used.
std::vector<int> faceVertices(const RecordingSink::Face& face)
{
    std::vector<int> indices;
    for (const auto& corner : face)
        indices.push_back(corner.vertex);
    return indices;
}

// Looks up the UV values behind the corners, in corner order. Needs a face whose UV indexes all
// lie within the sink's list.
std::vector<std::pair<float, float>> faceUVs(const RecordingSink& sink, const RecordingSink::Face& face)
{
    std::vector<std::pair<float, float>> values;
    for (const auto& corner : face)
        values.emplace_back(sink.uvs[size_t(corner.uv)].u, sink.uvs[size_t(corner.uv)].v);
    return values;
}

// Allows the few units of rounding that EXPECT_FLOAT_EQ grants, unlike the exact comparisons in
// the cone test at the end.
void expectVertex(const Vertex& vertex, float x, float y, float z)
{
    EXPECT_FLOAT_EQ(vertex.x, x);
    EXPECT_FLOAT_EQ(vertex.y, y);
    EXPECT_FLOAT_EQ(vertex.z, z);
}

// One row of the table. counts is what the counting function promises and expected is written out
// by hand; the generator's output and the promise are both compared with it. check looks at
// positions and indexes that totals cannot show.
struct SmallShape {
    const char* name;
    std::function<void(RecordingSink&)> generate;
    OxPrimitiveCounts counts;
    OxPrimitiveCounts expected;
    std::function<void(const RecordingSink&)> check;
};

TEST(PrimitiveGenerators, SmallestShapesHaveTheirExactVerticesUVsAndFaces)
{
    const float third = 1.0f / 3.0f;
    const SmallShape shapes[] = {
        {"cone S3 N1",
         [](RecordingSink& s) { generateCone(s, 2.0f, 2.0f, 3, 1); },
         coneCounts(3, 1),
         {8, 11, 6, 3},
         [](const RecordingSink& s) {
             // The apex triangles meet the top ring at 0.999 of the height, not at the apex.
             int apexTriangles = 0;
             // Picks the triangles that start at vertex 1, the apex; the base triangles start
             // elsewhere.
             for (const auto& face : s.faces)
                 if (face.size() == 3 && face[0].vertex == 1) {
                     ++apexTriangles;
                     EXPECT_EQ(face[0].uv, 1);
                     EXPECT_FLOAT_EQ(s.vertices[size_t(face[1].vertex)].y, 2.0f * 0.999f);
                     EXPECT_FLOAT_EQ(s.vertices[size_t(face[2].vertex)].y, 2.0f * 0.999f);
                 }
             // One apex triangle for each of the 3 sides; the other 3 of the 6 triangles form the
             // base.
             EXPECT_EQ(apexTriangles, 3);
             expectVertex(s.vertices[1], 0.0f, 2.0f, 0.0f);
             expectVertex(s.vertices[2], 0.0f, 0.0f, 1.0f); // column 0 along +Z
         }},
        {"cylinder S3 N1",
         [](RecordingSink& s) { generateCylinder(s, 2.0f, 2.0f, 3, 1); },
         cylinderCounts(3, 1),
         {8, 16, 6, 3},
         [](const RecordingSink& s) {
             // Faces go column by column: bottom, one quad, top. The third column's quad takes the seam.
             ASSERT_EQ(s.faces.size(), 9U);
             // Each column gives 3 faces, so the third column owns faces 6, 7 and 8, and its quad
             // is face 7.
             const auto& quad = s.faces[7];
             ASSERT_EQ(quad.size(), 4U);
             // Column i has the vertices 2 + 2i and 3 + 2i. The last column joins 6 and 7 to 2 and
             // 3 of column 0, so the seam adds no vertices.
             EXPECT_EQ(faceVertices(quad), (std::vector<int>{6, 2, 3, 7}));
             const auto uvs = faceUVs(s, quad);
             // The seam does need its own UVs: u has to reach 1 here, as going back to column 0's
             // u of 0 would run the whole texture backwards across one quad. The side uses the
             // lower half of the texture, so v ends at 0.5.
             EXPECT_EQ(uvs[1], std::make_pair(1.0f, 0.0f));
             EXPECT_EQ(uvs[2], std::make_pair(1.0f, 0.5f));
             // Its caps reuse column 0's rim UVs (bottom B(0) = 2, top B(0) + 3 = 5).
             EXPECT_EQ(s.faces[6][1].uv, 2);
             EXPECT_EQ(s.faces[8][2].uv, 5);
         }},
        {"sphere S3 M3",
         [](RecordingSink& s) { generateSphere(s, 2.0f, 3, 3); },
         sphereCounts(3, 3),
         {8, 14, 6, 3},
         [third](const RecordingSink& s) {
             // Two rings at 60 and 120 degrees: heights r/2 and 3r/2 for r = 1.
             EXPECT_NEAR(s.vertices[2].y, 0.5f, 1e-6f);
             EXPECT_NEAR(s.vertices[3].y, 1.5f, 1e-6f);
             expectVertex(s.vertices[1], 0.0f, 2.0f, 0.0f);
             // Counts triangles, not sectors. Each sector has a bottom and a top one, so halving
             // the count gives the sector: triangles 0 and 1 belong to 0, 4 and 5 to 2.
             int sector = 0;
             for (const auto& face : s.faces) {
                 if (face.size() != 3)
                     continue;
                 const bool bottom = face[0].vertex == 0;
                 const int i = sector++ / 2;
                 // Each pole triangle has its own UV in the middle of its sector: u is 1/6, 1/2
                 // and 5/6 for the three sectors.
                 EXPECT_FLOAT_EQ(s.uvs[size_t(face[0].uv)].u, (float(i) + 0.5f) * third);
                 EXPECT_EQ(s.uvs[size_t(face[0].uv)].v, bottom ? 0.0f : 1.0f);
             }
         }},
        {"torus C3 N3",
         [](RecordingSink& s) { generateTorus(s, 2.0f, 2.0f, 3, 3); },
         torusCounts(3, 3),
         {9, 16, 0, 9},
         [third](const RecordingSink& s) {
             // The last quad closes both seams. Its vertices wrap round but its UVs go on to 1,
             // hence 4 * 4 = 16 UVs for 3 * 3 = 9 vertices.
             const auto uvs = faceUVs(s, s.faces.back());
             const std::pair<float, float> expected[] = {{2 * third, 2 * third}, {1, 2 * third}, {1, 1}, {2 * third, 1}};
             for (int c = 0; c < 4; ++c) {
                 EXPECT_FLOAT_EQ(uvs[size_t(c)].first, expected[c].first) << "corner " << c;
                 EXPECT_FLOAT_EQ(uvs[size_t(c)].second, expected[c].second) << "corner " << c;
             }
             // Tube point 0 is the innermost, at the major radius, half the tube's height up.
             expectVertex(s.vertices[0], 0.0f, 1.0f, 1.0f);
         }},
        {"cube D1",
         [](RecordingSink& s) { generateCube(s, 2.0f, 1); },
         cubeCounts(1),
         {8, 24, 0, 6},
         [](const RecordingSink& s) {
             // The front grid comes first, row by row from the bottom, with x growing within a
             // row.
             expectVertex(s.vertices[0], -1, 0, 1);
             expectVertex(s.vertices[1], 1, 0, 1);
             expectVertex(s.vertices[2], -1, 2, 1);
             expectVertex(s.vertices[3], 1, 2, 1);
             EXPECT_EQ(faceVertices(s.faces[0]), (std::vector<int>{0, 1, 3, 2}));
             // With one division the top and bottom have no vertices of their own and reuse the
             // edges of the front and back.
             EXPECT_EQ(faceVertices(s.faces[4]), (std::vector<int>{2, 3, 6, 7}));
             EXPECT_EQ(faceVertices(s.faces[5]), (std::vector<int>{5, 4, 1, 0}));
             // A corner's UV index is its grid position: the top's last corner is 4 * 4 + 2.
             EXPECT_EQ(s.faces[4][3].uv, 18);
             for (const UV& uv : s.uvs)
                 EXPECT_LE(uv.u, 0.99f);
         }},
        {"cube D2",
         [](RecordingSink& s) { generateCube(s, 2.0f, 2); },
         cubeCounts(2),
         {26, 54, 0, 24},
         [](const RecordingSink& s) {
             // Front 9, back 9, left 3, right 3, then the top's centre alone.
             expectVertex(s.vertices[24], 0, 2, 0);
             // The bottom's centre comes last: 9 + 9 + 3 + 3 + 1 + 1 = 26 vertices. UVs are not
             // shared between sides, so there are 6 * 9 = 54.
             expectVertex(s.vertices[25], 0, 0, 0);
         }},
        {"plane D1",
         [](RecordingSink& s) { generatePlane(s, 2.0f, 1); },
         planeCounts(1),
         {4, 4, 0, 1},
         [](const RecordingSink& s) {
             // The plane lies at height 0, centred on the origin, and its rows run from the front
             // (+Z) to the back.
             expectVertex(s.vertices[0], -1, 0, 1);
             expectVertex(s.vertices[1], 1, 0, 1);
             expectVertex(s.vertices[2], -1, 0, -1);
             expectVertex(s.vertices[3], 1, 0, -1);
             // The texture's origin is at the front left corner, and v grows towards the back.
             EXPECT_EQ(faceUVs(s, s.faces[0]), (std::vector<std::pair<float, float>>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
             EXPECT_EQ(faceVertices(s.faces[0]), (std::vector<int>{0, 1, 3, 2}));
         }},
    };
    for (const SmallShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        RecordingSink sink;
        shape.generate(sink);
        // Filled by consistent() and shown only if the check fails.
        std::string problem;
        EXPECT_TRUE(sink.consistent(&problem)) << problem;
        EXPECT_EQ(qint64(sink.vertices.size()), shape.expected.vertices);
        EXPECT_EQ(qint64(sink.uvs.size()), shape.expected.uvs);
        EXPECT_EQ(sink.countFaces(3), shape.expected.tris);
        EXPECT_EQ(sink.countFaces(4), shape.expected.quads);
        // The counts a caller checks before building are the ones built.
        EXPECT_EQ(shape.counts.vertices, shape.expected.vertices);
        EXPECT_EQ(shape.counts.uvs, shape.expected.uvs);
        EXPECT_EQ(shape.counts.tris, shape.expected.tris);
        EXPECT_EQ(shape.counts.quads, shape.expected.quads);
        shape.check(sink);
    }
}

// The first vertex, UV, second vertex, second UV of the cone: its vertex and UV
// calls interleave, and every kept value is a float computed in float steps.
TEST(PrimitiveGenerators, ConeRingsAreComputedInSinglePrecisionSteps)
{
    RecordingSink sink;
    generateCone(sink, 3.0f, 5.0f, 7, 3);
    // The angle of column 3 of 7, worked out in float before the sine and cosine are taken in
    // double and rounded back.
    const float angle = 3.0f * 6.2831855f / 7.0f;
    const float s = float(std::sin(double(angle))), c = float(std::cos(double(angle)));
    // The radius is half the diameter 5, and t is the height of ring 2 of 3, lowered by the same
    // 0.999 that keeps the top ring below the apex.
    const float r = 2.5f, t = (2.0f / 3.0f) * 0.999f;
    // Two single vertices come first, then 4 ring vertices for each column: column 3, ring 2 is 2
    // + 12 + 2 = 16.
    const int vertex = 2 + 3 * 4 + 2;
    // The comparison is exact, so the form of the expression counts: r * s * (1 - t) can differ
    // from this in the last bit.
    EXPECT_EQ(sink.vertices[size_t(vertex)].x, r * s - r * s * t);
    EXPECT_EQ(sink.vertices[size_t(vertex)].y, 3.0f * t);
    EXPECT_EQ(sink.vertices[size_t(vertex)].z, r * c - r * c * t);
    // Each column has 5 UVs, one for the base rim and 4 for the rings, so this one is 2 + 15 + 1 +
    // 2 = 20.
    const int uv = 2 + 3 * 5 + 1 + 2;
    // The side is mapped to an ellipse around (0.25, 0.5), and the rings shrink towards that
    // centre as t nears 1.
    EXPECT_EQ(sink.uvs[size_t(uv)].u, 0.25f + 0.25f * s * (1.0f - t));
    EXPECT_EQ(sink.uvs[size_t(uv)].v, 0.5f - 0.5f * c * (1.0f - t));
}

} // namespace
