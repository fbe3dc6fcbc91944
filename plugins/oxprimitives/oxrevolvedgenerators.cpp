/*
 * Generates cones, cylinders, spheres and tori as vertices, UVs and faces sent to a sink. Each
 * generator presizes from its counts function, emits columns of points around the Y axis, then
 * refers to them by computed index, so the index formulas must match the order of emission.
 * Vertices wrap around to column 0, while extra UVs are added where a texture must end at 1
 * instead of returning to 0. The mesh overloads wrap their arguments in a sink and run the same
 * code.
 */
#include "oxrevolvedgenerators.h"

#include "oxpolymeshsink.h"
#include "oxprimitivefraction.h"

#include <cmath>

// Every value kept here is a float, so each step rounds to single precision
// as the shapes' stored coordinates always have.
namespace {

using Corner = OxPrimitiveSink::Corner;

// The angle of column i of n: 2 pi as a float, times i, over n.
float columnAngle(int i, int n)
{
    // Multiplies before dividing; the other order could round differently and shift coordinates in
    // the last bit.
    return float(i) * 6.2831855f / float(n);
}

float sine(float angle)
{
    // Evaluated in double precision and rounded once, on return.
    return float(std::sin(double(angle)));
}

float cosine(float angle)
{
    return float(std::cos(double(angle)));
}

// Presizes the vertices and adds the two points on the axis, the bottom's
// and the top's centre, each followed by its UV.
void startOnAxis(OxPrimitiveSink& sink, const OxPrimitiveCounts& counts, float height, float bottomU, float bottomV, float topU,
                 float topV)
{
    // These calls give the bottom centre index 0 and the top centre index 1, for vertices and UVs
    // alike. The cone and cylinder formulas therefore start at 2.
    sink.preSizeVertexArray(int(counts.vertices));
    sink.addVertex(0.0f, 0.0f, 0.0f);
    sink.appendUV(bottomU, bottomV);
    sink.addVertex(0.0f, height, 0.0f);
    sink.appendUV(topU, topV);
}

// The sine and cosine of column i of n, each rounded to a float.
struct Direction {
    // Callers use s for x and c for z, so column 0 points along +Z and later columns turn towards
    // +X.
    float s, c;
};

Direction direction(int i, int n)
{
    const float angle = columnAngle(i, n);
    return {sine(angle), cosine(angle)};
}

// The column after i, the last one closing onto column 0.
int nextColumn(int i, int columns)
{
    return i + 1 == columns ? 0 : i + 1;
}

} // namespace

// Each column has n + 1 vertices and n + 2 UVs, the extra one being for the base rim. With 12
// sides and 1 segment that makes 26 vertices, 38 UVs, 24 triangles and 12 quads.
OxPrimitiveCounts coneCounts(int sides, int segments)
{
    const qint64 s = sides, n = segments;
    return {s * (n + 1) + 2, 2 + s * (n + 2), 2 * s, s * n};
}

// Each column has n + 3 UVs: one for the bottom cap, n + 1 up the side and one for the top cap.
// The seam adds another n + 1, so 12 sides and 1 segment give 2 + 48 + 2 = 52 UVs.
OxPrimitiveCounts cylinderCounts(int sides, int segments)
{
    const qint64 s = sides, n = segments;
    return {s * (n + 1) + 2, 2 + s * (n + 3) + (n + 1), 2 * s, s * n};
}

// There are m - 1 rings between the poles, so segments must be at least 2. With 12 sides and 2
// segments there is one ring: 14 vertices, 24 + 12 + 1 = 37 UVs, 24 triangles and no quads.
OxPrimitiveCounts sphereCounts(int sides, int segments)
{
    const qint64 s = sides, m = segments;
    return {s * (m - 1) + 2, 2 * s + s * (m - 1) + (m - 1), 2 * s, s * (m - 2)};
}

// The UVs beyond one per vertex are the two seams, c + 1 and n of them. With 8 sides and 12
// segments there are 96 vertices, 96 quads and 96 + 9 + 12 = 117 UVs.
OxPrimitiveCounts torusCounts(int sides, int segments)
{
    const qint64 c = sides, n = segments;
    return {n * c, n * c + (c + 1) + n, 0, n * c};
}

void generateCone(OxPrimitiveSink& sink, float height, float diameter, int sides, int segments)
{
    const OxPrimitiveCounts counts = coneCounts(sides, segments);
    const float radius = diameter / 2.0f;
    startOnAxis(sink, counts, height, 0.75f, 0.5f, 0.25f, 0.5f);
    for (int i = 0; i < sides; ++i) {
        const auto [s, c] = direction(i, sides);
        const float rs = radius * s, rc = radius * c;
        // The base is mapped to the right half of the texture, around (0.75, 0.5), and the side to
        // the left half, around (0.25, 0.5).
        sink.appendUV(0.75f + 0.25f * s, 0.5f + 0.5f * c);
        for (int j = 0; j <= segments; ++j) {
            // The top ring stops short of the apex, at 0.999 of the height.
            const float t = primitiveFraction(j, segments) * 0.999f;
            // The remaining share of the radius shrinks the UV circle along with the ring. For a
            // height of 10 and 2 segments the rings lie at 0, 4.995 and 9.99, and the apex vertex
            // at 10.
            const float rest = 1.0f - t;
            sink.appendUV(0.25f + 0.25f * s * rest, 0.5f - 0.5f * c * rest);
            sink.addVertex(rs - rs * t, height * t, rc - rc * t);
        }
    }
    sink.preSizeTris(int(counts.tris));
    sink.preSizeQuads(int(counts.quads));
    // These repeat the emission order above. With 1 segment, column 3 starts at vertex 2 + 3 * 2 =
    // 8 and its rim UV is 2 + 3 * 3 = 11, followed by side UVs 12 and 13.
    const auto vertex = [segments](int i, int j) { return 2 + i * (segments + 1) + j; };
    const auto rimUV = [segments](int i) { return 2 + i * (segments + 2); };
    const auto sideUV = [&rimUV](int i, int j) { return rimUV(i) + 1 + j; };
    for (int i = 0; i < sides; ++i) {
        const int e = nextColumn(i, sides);
        // Corners run counterclockwise seen from outside, here from below. The quads and the tip
        // triangle keep the same rule.
        sink.addTriangle({vertex(e, 0), rimUV(e)}, {vertex(i, 0), rimUV(i)}, {0, 0});
        for (int j = 0; j < segments; ++j)
            sink.addQuad({vertex(i, j), sideUV(i, j)}, {vertex(e, j), sideUV(e, j)}, {vertex(e, j + 1), sideUV(e, j + 1)},
                         {vertex(i, j + 1), sideUV(i, j + 1)});
        sink.addTriangle({1, 1}, {vertex(i, segments), sideUV(i, segments)}, {vertex(e, segments), sideUV(e, segments)});
    }
}

void generateCylinder(OxPrimitiveSink& sink, float height, float diameter, int sides, int segments)
{
    const OxPrimitiveCounts counts = cylinderCounts(sides, segments);
    const float radius = diameter / 2.0f;
    startOnAxis(sink, counts, height, 0.25f, 0.75f, 0.75f, 0.75f);
    for (int i = 0; i < sides; ++i) {
        const auto [s, c] = direction(i, sides);
        const float u = primitiveFraction(i, sides);
        // The caps are circles in the upper half of the texture, the bottom one on the left and
        // the top one on the right; the side fills the strip from v = 0 to 0.5.
        sink.appendUV(0.25f + 0.25f * s, 0.75f + 0.25f * c);
        for (int j = 0; j <= segments; ++j) {
            sink.addVertex(radius * s, float(j) * height / float(segments), radius * c);
            sink.appendUV(u, 0.5f * float(j) / float(segments));
        }
        sink.appendUV(0.75f + 0.25f * s, 0.75f - 0.25f * c);
    }
    // The seam: the side of the last column closes at u = 1, not at column 0's u = 0.
    const int seam = sink.getNumUVs();
    for (int j = 0; j <= segments; ++j)
        sink.appendUV(1.0f, 0.5f * float(j) / float(segments));
    sink.preSizeTris(int(counts.tris));
    sink.preSizeQuads(int(counts.quads));
    const auto vertex = [segments](int i, int j) { return 2 + i * (segments + 1) + j; };
    const auto bottomUV = [segments](int i) { return 2 + i * (segments + 3); };
    // A column's top cap UV follows its bottom cap UV and segments + 1 side UVs. With 1 segment,
    // column 0 has its bottom UV at 2, side at 3 and 4, and top at 5.
    const auto topUV = [&bottomUV, segments](int i) { return bottomUV(i) + segments + 2; };
    for (int i = 0; i < sides; ++i) {
        const int e = nextColumn(i, sides);
        // Only the side switches to the seam. With 12 sides its last strip runs from u = 11/12 to
        // 1; using column 0 would run it backwards to 0. The caps are closed circles and wrap
        // normally.
        const auto nextSideUV = [&](int j) { return e == 0 ? seam + j : bottomUV(e) + 1 + j; };
        sink.addTriangle({0, 0}, {vertex(e, 0), bottomUV(e)}, {vertex(i, 0), bottomUV(i)});
        for (int j = 0; j < segments; ++j)
            sink.addQuad({vertex(i, j), bottomUV(i) + 1 + j}, {vertex(e, j), nextSideUV(j)},
                         {vertex(e, j + 1), nextSideUV(j + 1)}, {vertex(i, j + 1), bottomUV(i) + 2 + j});
        sink.addTriangle({1, 1}, {vertex(i, segments), topUV(i)}, {vertex(e, segments), topUV(e)});
    }
}

void generateSphere(OxPrimitiveSink& sink, float diameter, int sides, int segments)
{
    const OxPrimitiveCounts counts = sphereCounts(sides, segments);
    const float radius = diameter / 2.0f;
    const int rings = segments - 1;
    sink.preSizeVertexArray(int(counts.vertices));
    // The poles get no UV here because each sector has its own pair, so UV indices do not line up
    // with vertex indices as they do in startOnAxis.
    sink.addVertex(0.0f, 0.0f, 0.0f);
    sink.addVertex(0.0f, diameter, 0.0f);
    for (int i = 0; i < sides; ++i) {
        // A pole's u lies in the middle of its sector: with 4 sides, sector 0 spans 0 to 0.25 and
        // its pole UV sits at 0.125.
        const float u = primitiveFraction(i, sides) + 0.5f / float(sides);
        sink.appendUV(u, 0.0f);
        sink.appendUV(u, 1.0f);
    }
    for (int i = 0; i < sides; ++i) {
        const auto [s, c] = direction(i, sides);
        const float rs = radius * s, rc = radius * c;
        for (int k = 1; k <= rings; ++k) {
            // Theta is measured from the bottom pole, so k rises with height. For a diameter of 2
            // and 4 segments, ring 1 lies at y = 0.293 and ring 2 at y = 1.
            const float theta = float(k) * 3.1415927f / float(segments);
            const float st = sine(theta);
            sink.addVertex(st * rs, radius - radius * cosine(theta), st * rc);
            sink.appendUV(primitiveFraction(i, sides), primitiveFraction(k, segments));
        }
    }
    const int seam = sink.getNumUVs();
    for (int k = 1; k <= rings; ++k)
        sink.appendUV(1.0f, primitiveFraction(k, segments));
    sink.preSizeTris(int(counts.tris));
    sink.preSizeQuads(int(counts.quads));
    // Rings are numbered from 1, the poles not being rings, hence the k - 1. Ring UVs start after
    // the 2 * sides pole UVs.
    const auto vertex = [rings](int i, int k) { return 2 + i * rings + (k - 1); };
    const auto ringUV = [rings, sides](int i, int k) { return 2 * sides + i * rings + (k - 1); };
    for (int i = 0; i < sides; ++i) {
        const int e = nextColumn(i, sides);
        // Unlike the cylinder's caps, the last sector's pole triangles take the seam too.
        const auto nextUV = [&](int k) { return e == 0 ? seam + k - 1 : ringUV(e, k); };
        sink.addTriangle({0, 2 * i}, {vertex(e, 1), nextUV(1)}, {vertex(i, 1), ringUV(i, 1)});
        // Joins neighbouring rings only; with a single ring the loop is skipped and the pole
        // triangles meet directly.
        for (int k = 1; k < rings; ++k)
            sink.addQuad({vertex(i, k), ringUV(i, k)}, {vertex(e, k), nextUV(k)}, {vertex(e, k + 1), nextUV(k + 1)},
                         {vertex(i, k + 1), ringUV(i, k + 1)});
        sink.addTriangle({1, 2 * i + 1}, {vertex(i, rings), ringUV(i, rings)}, {vertex(e, rings), nextUV(rings)});
    }
}

void generateTorus(OxPrimitiveSink& sink, float majorDiameter, float minorDiameter, int sides, int segments)
{
    const OxPrimitiveCounts counts = torusCounts(sides, segments);
    const float major = majorDiameter / 2.0f, minor = minorDiameter / 2.0f;
    // Scales the tube offset relative to the major radius, so majorDiameter must not be 0. With
    // diameters 4 and 1, the outermost point has m = -2 and lies at 2 + 2 * 2 * 0.25 = 3 from the
    // axis.
    const float thickness = minorDiameter / majorDiameter;
    sink.preSizeVertexArray(int(counts.vertices));
    for (int i = 0; i < segments; ++i) {
        const auto [s, c] = direction(i, segments);
        const float sa = major * s, ca = major * c;
        for (int j = 0; j < sides; ++j) {
            const auto [tubeSine, tubeCosine] = direction(j, sides);
            const float m = tubeCosine - 1.0f;
            // Tube point j = 0 is the innermost, at the major radius.
            sink.addVertex(sa - sa * m * thickness, minor - minor * tubeSine, ca - ca * m * thickness);
            sink.appendUV(primitiveFraction(i, segments), primitiveFraction(j, sides));
        }
    }
    // Holds the u = 1 copy of ring 0 and has sides + 1 entries, because it includes the corner at
    // (1, 1).
    const int ringSeam = sink.getNumUVs();
    for (int j = 0; j <= sides; ++j)
        sink.appendUV(1.0f, primitiveFraction(j, sides));
    // Holds the v = 1 copy of tube point 0 for each ring; the corner is already in the ring seam.
    const int tubeSeam = sink.getNumUVs();
    for (int i = 0; i < segments; ++i)
        sink.appendUV(primitiveFraction(i, segments), 1.0f);
    sink.preSizeQuads(int(counts.quads));
    for (int i = 0; i < segments; ++i) {
        const int e = nextColumn(i, segments);
        const bool lastRing = e == 0;
        for (int j = 0; j < sides; ++j) {
            const int f = nextColumn(j, sides);
            const bool tubeClosed = f == 0;
            // Vertices wrap in both directions, but UVs move to a seam at either edge. With 3
            // segments and 4 sides, ringSeam is 12 and tubeSeam 17, so the last quad (i = 2, j =
            // 3) uses vertices 11, 3, 0, 8 with UVs 11, 15, 16, 19.
            const int second = lastRing ? ringSeam + j : e * sides + j;
            const int third =
                lastRing ? (tubeClosed ? ringSeam + sides : ringSeam + f) : (tubeClosed ? tubeSeam + e : e * sides + f);
            const int fourth = tubeClosed ? tubeSeam + i : i * sides + f;
            sink.addQuad({i * sides + j, i * sides + j}, {e * sides + j, second}, {e * sides + f, third},
                         {i * sides + f, fourth});
        }
    }
}

void generateCone(OxPolyMesh* mesh, OxMap* uvs, float height, float diameter, int sides, int segments)
{
    // Passing the sink selects the overload that takes an OxPrimitiveSink, so this does not call
    // itself. Face indices count from 0, so the mesh and the map must be empty on entry; the same
    // holds for the three wrappers below.
    OxPolyMeshSink sink(mesh, uvs);
    generateCone(sink, height, diameter, sides, segments);
}

void generateCylinder(OxPolyMesh* mesh, OxMap* uvs, float height, float diameter, int sides, int segments)
{
    OxPolyMeshSink sink(mesh, uvs);
    generateCylinder(sink, height, diameter, sides, segments);
}

void generateSphere(OxPolyMesh* mesh, OxMap* uvs, float diameter, int sides, int segments)
{
    OxPolyMeshSink sink(mesh, uvs);
    generateSphere(sink, diameter, sides, segments);
}

void generateTorus(OxPolyMesh* mesh, OxMap* uvs, float majorDiameter, float minorDiameter, int sides, int segments)
{
    OxPolyMeshSink sink(mesh, uvs);
    generateTorus(sink, majorDiameter, minorDiameter, sides, segments);
}
