#include "delightfixture.h"

#include "dlmath.h"
#include "dlparamlist.h"
#include "dlsubdivisionmesh.h"

#include <opensubdiv/far/patchMap.h>
#include <opensubdiv/far/patchTableFactory.h>
#include <opensubdiv/far/primvarRefiner.h>
#include <opensubdiv/far/topologyDescriptor.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Pictures 256 pixels square of the square -1.28..1.28, seen along z without perspective:
// 100 pixels a unit.
constexpr int kSize = 256;
constexpr float kHalfWidth = 1.28f;
constexpr float kPixelsPerUnit = kSize / (2 * kHalfWidth);

BucketImage coverageImage;

bool coverageBucket(int x, int y, int w, int h, const unsigned char* rgba, void*)
{
    coverageImage.add(x, y, w, h, rgba);
    return true;
}

// The share of each pixel the world covers, 0 to 1, rows from the top; options run before the world.
std::vector<float> renderCoverage(const std::function<void()>& world, const std::function<void()>& options = {})
{
    coverageImage.reset(kSize, kSize);
    RiBegin(nullptr);
    displayToBuckets("test", kSize, kSize, 4, &coverageBucket);
    RiProjection(RI_ORTHOGRAPHIC, RI_NULL);
    RiScreenWindow(-kHalfWidth, kHalfWidth, -kHalfWidth, kHalfWidth);
    renderConstantWorld(world, options);
    std::vector<float> coverage(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            coverage[size_t(y) * kSize + size_t(x)] = coverageImage.at(x, y)[3] / 255.0f;
    return coverage;
}

float coveredPixels(const std::vector<float>& coverage)
{
    float sum = 0;
    for (float c : coverage)
        sum += c;
    return sum;
}

// The unit cube's corners, turned by rotation, and its six faces facing out.
std::vector<DlVec3> cubeCorners(const DlMatrix& rotation)
{
    std::vector<DlVec3> corners;
    for (int k = 0; k < 8; ++k)
        corners.push_back(rotation.point(DlVec3(k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f)));
    return corners;
}
const std::vector<RtInt> kCubeFaces = {0, 2, 3, 1, 4, 5, 7, 6, 0, 1, 5, 4, 2, 6, 7, 3, 0, 4, 6, 2, 1, 3, 7, 5};

// The tags of a subdivision mesh as the RIB form gives them: two counts a tag.
struct Tags {
    std::vector<const char*> names;
    std::vector<RtInt> nargs, ints;
    std::vector<RtFloat> floats;
};

void emitSubdivisionMesh(std::vector<RtInt> sizes, std::vector<RtInt> faces, Tags tags, std::vector<RtFloat> P)
{
    std::vector<RtToken> names;
    for (const char* name : tags.names)
        names.push_back(const_cast<RtToken>(name));
    RiSubdivisionMesh(RI_CATMULLCLARK, RtInt(sizes.size()), sizes.data(), faces.data(), RtInt(names.size()), names.data(),
                      tags.nargs.data(), tags.ints.data(), tags.floats.data(), RI_P, P.data(), RI_NULL);
}

void emitCube(const std::vector<DlVec3>& corners, const Tags& tags)
{
    std::vector<RtFloat> P;
    for (const DlVec3& c : corners)
        P.insert(P.end(), {c.x, c.y, c.z});
    emitSubdivisionMesh(std::vector<RtInt>(6, 4), kCubeFaces, tags, P);
}

// The limit surface of the cube by the subdivision library's own evaluation of its patches,
// sampled densely, in pixels.
struct LimitPoint {
    float x = 0, y = 0, z = 0;
    void Clear() { x = y = z = 0; }
    void AddWithWeight(const LimitPoint& p, float w)
    {
        x += w * p.x;
        y += w * p.y;
        z += w * p.z;
    }
};

std::vector<std::pair<float, float>> limitSilhouettePoints(const std::vector<DlVec3>& corners)
{
    using namespace OpenSubdiv;
    using Factory = Far::TopologyRefinerFactory<Far::TopologyDescriptor>;
    const std::vector<int> sizes(6, 4);
    Far::TopologyDescriptor cube;
    cube.numVertices = 8;
    cube.numFaces = 6;
    cube.numVertsPerFace = sizes.data();
    cube.vertIndicesPerFace = kCubeFaces.data();
    const std::unique_ptr<Far::TopologyRefiner> refiner(Factory::Create(cube, Factory::Options(Sdc::SCHEME_CATMARK, {})));
    Far::PatchTableFactory::Options options(8);
    refiner->RefineAdaptive(Far::TopologyRefiner::AdaptiveOptions(options.maxIsolationLevel));
    const std::unique_ptr<Far::PatchTable> patches(Far::PatchTableFactory::Create(*refiner, options));
    // The patches' points: those of every level of the refinement, then the patches' own.
    const size_t refined = size_t(refiner->GetNumVerticesTotal());
    std::vector<LimitPoint> points(refined + size_t(patches->GetNumLocalPoints()));
    for (size_t k = 0; k < 8; ++k)
        points[k] = {corners[k].x, corners[k].y, corners[k].z};
    const Far::PrimvarRefiner primvars(*refiner);
    LimitPoint* source = points.data();
    for (int level = 1; level <= refiner->GetMaxLevel(); ++level) {
        LimitPoint* destination = source + refiner->GetLevel(level - 1).GetNumVertices();
        primvars.Interpolate(level, source, destination);
        source = destination;
    }
    patches->ComputeLocalPointValues(&points[0], &points[refined]);
    const Far::PatchMap map(*patches);
    std::vector<std::pair<float, float>> out;
    constexpr int kSteps = 160;
    for (int face = 0; face < 6; ++face)
        for (int j = 0; j <= kSteps; ++j)
            for (int i = 0; i <= kSteps; ++i) {
                const float u = float(i) / kSteps, v = float(j) / kSteps;
                const Far::PatchTable::PatchHandle* handle = map.FindPatch(face, u, v);
                float weights[20];
                patches->EvaluateBasis(*handle, u, v, weights);
                LimitPoint p;
                const Far::ConstIndexArray vertices = patches->GetPatchVertices(*handle);
                for (int k = 0; k < vertices.size(); ++k)
                    p.AddWithWeight(points[size_t(vertices[k])], weights[k]);
                out.emplace_back((p.x + kHalfWidth) * kPixelsPerUnit, (kHalfWidth - p.y) * kPixelsPerUnit);
            }
    return out;
}

// The convex outline of points, counter-clockwise (monotone chain).
std::vector<std::pair<float, float>> convexHull(std::vector<std::pair<float, float>> points)
{
    std::sort(points.begin(), points.end());
    const auto turn = [](const auto& o, const auto& a, const auto& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<float, float>> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Where the line at height y crosses the convex outline: false where it misses it.
bool chord(const std::vector<std::pair<float, float>>& hull, float y, float& left, float& right)
{
    left = 1e30f;
    right = -1e30f;
    for (size_t i = 0; i < hull.size(); ++i) {
        const auto &a = hull[i], &b = hull[(i + 1) % hull.size()];
        if ((a.second - y) * (b.second - y) > 0 || a.second == b.second)
            continue;
        const float x = a.first + (b.first - a.first) * (y - a.second) / (b.second - a.second);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left < right;
}

// Where the picture's coverage along each row starts and ends, from the covered share of the
// row on either side of a column inside the shape.
void coveredSpan(const std::vector<float>& coverage, int row, int inside, float& left, float& right)
{
    float before = 0, after = 0;
    for (int x = 0; x < kSize; ++x)
        (x < inside ? before : after) += coverage[size_t(row) * kSize + size_t(x)];
    left = float(inside) - before;
    right = float(inside) + after;
}

// The picture turned a quarter, so that columns are read as rows.
std::vector<float> transposed(const std::vector<float>& coverage)
{
    std::vector<float> out(coverage.size());
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            out[size_t(x) * kSize + size_t(y)] = coverage[size_t(y) * kSize + size_t(x)];
    return out;
}

} // namespace

// A cube subdivided without tags, turned so that its outline passes its rounded corners, is
// drawn on its limit surface: along every row and column the picture's outline lies within a
// pixel of the outline of the limit surface that the subdivision library evaluates itself.
TEST(SubdivisionTest, OutlineOfACubeLiesOnItsLimitSurface)
{
    const DlMatrix rotation = DlMatrix::rotate(30, 0, 1, 0) * DlMatrix::rotate(20, 1, 0, 0);
    const std::vector<DlVec3> corners = cubeCorners(rotation);
    const std::vector<float> coverage = renderCoverage([&] { emitCube(corners, {}); });
    std::vector<std::pair<float, float>> limit = limitSilhouettePoints(corners);
    for (const bool columns : {false, true}) {
        SCOPED_TRACE(columns ? "columns" : "rows");
        std::vector<std::pair<float, float>> points = limit;
        if (columns)
            for (auto& p : points)
                std::swap(p.first, p.second);
        const std::vector<std::pair<float, float>> hull = convexHull(points);
        const std::vector<float> picture = columns ? transposed(coverage) : coverage;
        float worst = 0;
        int rows = 0;
        for (int row = 0; row < kSize; ++row) {
            float left, right, drawnLeft, drawnRight;
            // Rows grazing the top or bottom of the outline are too steep to measure across.
            if (!chord(hull, float(row) + 0.5f, left, right) || right - left < 40)
                continue;
            coveredSpan(picture, row, int((left + right) / 2), drawnLeft, drawnRight);
            worst = std::max({worst, std::fabs(drawnLeft - left), std::fabs(drawnRight - right)});
            ++rows;
        }
        EXPECT_GT(rows, 100);
        EXPECT_LE(worst, 1.0f);
    }
}

// A semi-sharp crease is as sharp as its sharpness: the four edges of the cube along the view
// creased by 0, 2, 4 and for good make ever squarer outlines, and so do the corners of an open
// grid by their sharpness; the boundary of the grid is drawn as "interpolateboundary" says.
TEST(SubdivisionTest, TagsTakeTheirSharpness)
{
    const std::vector<DlVec3> cube = cubeCorners(DlMatrix());
    const std::vector<RtInt> alongView = {0, 4, 1, 5, 2, 6, 3, 7};
    const auto creased = [&](float sharpness) {
        return coveredPixels(renderCoverage([&] {
            if (sharpness == 0)
                emitCube(cube, {});
            else
                emitCube(cube, {{"crease", "crease", "crease", "crease"},
                                {2, 1, 2, 1, 2, 1, 2, 1},
                                alongView,
                                {sharpness, sharpness, sharpness, sharpness}});
        }));
    };
    const float smooth = creased(0), two = creased(2), four = creased(4), sharp = creased(10);
    EXPECT_GT(two - smooth, 1000);
    EXPECT_GT(four - two, 200);
    EXPECT_GT(sharp - four, 20);
    EXPECT_LT(sharp, 4 * kPixelsPerUnit * kPixelsPerUnit);

    // A grid of three by three quads over -1..1 in x and y.
    std::vector<RtFloat> P;
    std::vector<RtInt> sizes(9, 4), faces;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            P.insert(P.end(), {float(i) * 2 / 3 - 1, float(j) * 2 / 3 - 1, 0});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            faces.insert(faces.end(), {j * 4 + i, j * 4 + i + 1, j * 4 + i + 5, j * 4 + i + 4});
    const auto grid = [&](const Tags& tags) {
        return coveredPixels(renderCoverage([&] { emitSubdivisionMesh(sizes, faces, tags, P); }));
    };
    const float square = 4 * kPixelsPerUnit * kPixelsPerUnit;
    const float withoutTag = grid({});
    const float none = grid({{"interpolateboundary"}, {1, 0}, {0}, {}});
    const float edgesOnly = grid({{"interpolateboundary"}, {1, 0}, {2}, {}});
    const float edgesAndCorners = grid({{"interpolateboundary"}, {0, 0}, {}, {}});
    EXPECT_NEAR(withoutTag, square, 0.01f * square);
    EXPECT_NEAR(edgesAndCorners, square, 0.01f * square);
    EXPECT_LT(none, square / 4);
    EXPECT_GT(edgesOnly, none + 0.3f * square);
    EXPECT_LT(edgesOnly, square - 100);
    const float cornerOne = grid({{"interpolateboundary", "corner"}, {1, 0, 4, 1}, {2, 0, 3, 12, 15}, {1}});
    const float cornerThree = grid({{"interpolateboundary", "corner"}, {1, 0, 4, 1}, {2, 0, 3, 12, 15}, {3}});
    const float cornersEach = grid({{"interpolateboundary", "corner"}, {1, 0, 4, 4}, {2, 0, 3, 12, 15}, {1, 1, 3, 3}});
    EXPECT_GT(cornerOne, edgesOnly + 20);
    EXPECT_GT(cornerThree, cornerOne + 20);
    EXPECT_GT(cornersEach, cornerOne + 10);
    EXPECT_LT(cornersEach, cornerThree - 10);
    // A hole leaves the middle face out.
    const float holed = grid({{"hole"}, {1, 0}, {4}, {}});
    EXPECT_NEAR(square - holed, square / 9, 0.02f * square);
}

// A cube growing between the keys of a motion block is refined alike at both, so that it
// blurs without an error: the pixels between its outlines at the two keys are partly covered.
TEST(SubdivisionTest, AGrowingCubeIsBlurred)
{
    static std::vector<std::string> errors;
    errors.clear();
    RiErrorHandler([](RtInt, RtInt, char* message) { errors.push_back(message); });
    const std::vector<float> coverage = renderCoverage(
        [] {
            RiMotionBegin(2, 0.0f, 1.0f);
            emitCube(cubeCorners(DlMatrix::scale(0.5f, 0.5f, 0.5f)), {});
            emitCube(cubeCorners(DlMatrix()), {});
            RiMotionEnd();
        },
        [] { RiShutter(0, 1); });
    RiErrorHandler(RiErrorPrint);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Along the middle row: covered at the centre, partly between the outlines, not beyond.
    const auto at = [&](float x) { return coverage[size_t(kSize / 2) * kSize + size_t(x * kPixelsPerUnit + kSize / 2)]; };
    EXPECT_GT(at(0), 0.99f);
    EXPECT_GT(at(0.55f), 0.05f);
    EXPECT_LT(at(0.55f), 0.95f);
    EXPECT_LT(at(1.1f), 0.01f);
}

// Topologies the subdivision library must refine or refuse, never crash on: a repeated
// vertex, an edge shared by three faces, faces wound against their neighbours, points no
// face uses, tags naming edges, vertices and faces that are not there, sharpness that is
// no number or negative, and every face a hole.
TEST(SubdivisionTest, OddTopologiesAreDrawnOrRefused)
{
    struct Case {
        const char* name;
        std::vector<int> sizes, faces;
        DlSubdivisionTags tags;
    };
    const float nan = std::nanf("");
    DlSubdivisionTags wrongTags;
    wrongTags.creases = {{0, 7, 2}, {1, 99, 3}, {-4, 2, 1}, {2, 2, 5}, {0, 1, nan}, {1, 2, -3}};
    wrongTags.corners = {{-1, 2}, {40, 2}, {0, nan}, {3, -1}};
    wrongTags.holes = {-2, 17};
    DlSubdivisionTags allHoles;
    allHoles.holes = {0, 1, 2};
    const Case cases[] = {
        {"repeated vertex", {4, 3}, {0, 0, 1, 2, 2, 3, 4}, {}},
        {"edge of three faces", {3, 3, 3}, {0, 1, 2, 1, 0, 3, 0, 1, 4}, {}},
        {"faces wound against each other", {4, 4}, {0, 1, 2, 3, 1, 2, 5, 4}, {}},
        {"points no face uses", {3}, {5, 6, 7}, {}},
        {"tags out of the mesh", {4, 4}, {0, 1, 2, 3, 3, 2, 5, 4}, wrongTags},
        {"every face a hole", {3, 3, 3}, {0, 1, 2, 0, 2, 3, 0, 3, 4}, allHoles},
        {"one vertex only", {3}, {0, 0, 0}, {}},
    };
    std::vector<DlVec3> points;
    for (int k = 0; k < 8; ++k)
        points.emplace_back(float(k % 3), float(k / 3), float(k % 2));
    DlParamList params;
    DlParam P;
    P.spelled = P.name = "P";
    P.decl = DlDeclaration::parse("vertex point");
    for (const DlVec3& p : points)
        P.floats.insert(P.floats.end(), {p.x, p.y, p.z});
    params.params.push_back(P);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const DlMesh mesh = dlCreateSubdivisionMesh(c.sizes, c.faces, c.tags, params, 3, &error);
        EXPECT_TRUE(mesh.empty() || error.empty()) << error;
        for (const DlVec3& p : mesh.P)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        for (int v : mesh.triangles)
            ASSERT_TRUE(v >= 0 && v < int(mesh.P.size()));
    }
}
