/*
 * Tests the geometry behind a followed morph: sorting item vertices into sides, weighting the
 * figure vertices near them, and blending the figure's deltas by those weights. The steps form a
 * chain: the side of a vertex steers the search, and the weights found are what transferMorph()
 * takes. Small handmade meshes give distances that can be worked out on paper, including the cases
 * where no weight can be found. The last test compares the search with a plain scan on larger
 * scattered meshes.
 */
#include "oxfacegroup.h"
#include "oxfloatproperty.h"
#include "oxmeshface.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxmorphtransfer.h"
#include "oxplainvertexscans.h"
#include "oxpolymesh.h"
#include "oxvec3.h"

#include <QtMath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

// A mesh of loose vertices (no facets).
std::unique_ptr<OxPolyMesh> points(std::initializer_list<OxVec3> vertices)
{
    // The array gets its full size first and is then filled in list order, so a test can name a
    // vertex by its place in the list. An empty list gives an empty mesh.
    auto mesh = std::make_unique<OxPolyMesh>();
    mesh->setVertexArray(int(vertices.size()));
    int i = 0;
    for (const OxVec3& v : vertices)
        mesh->setVertex(i++, v);
    return mesh;
}

// One item vertex on a triangle of the face group `group`.
std::unique_ptr<OxPolyMesh> itemVertexIn(const QString& group, const OxVec3& at)
{
    // The two extra corners lie 0.001 away and serve to give the vertex a face, and through it a
    // face group. The vertex exactly at the given place is index 0.
    auto mesh = points({at, at + OxVec3(0.0f, 0.0f, 0.001f), at + OxVec3(0.0f, 0.001f, 0.0f)});
    mesh->beginEdit(false);
    // With an empty name no group is activated, which gives the case of a face without a named
    // group.
    if (!group.isEmpty())
        mesh->activateFaceGroup(group);
    oxtest::addFace(*mesh, {0, 1, 2});
    mesh->finishEdit();
    return mesh;
}

TEST(MorphTransfer, sidesComeFromTheFirstLetterOfTheFaceGroup)
{
    const struct {
        const char* group;
        int side;
    } cases[] = {{"lHand", OxLeftSide},  {"LFoot", OxLeftSide},   {"rHand", OxRightSide},
                 {"RFoot", OxRightSide}, {"chest", OxCentreSide}, {"", OxCentreSide}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const auto mesh = itemVertexIn(QLatin1String(c.group), OxVec3(0, 0, 0));
        EXPECT_EQ(classifyVertexSides(*mesh), QVector<int>(3, c.side));
    }
    // Without a face there is no group letter to read, and the vertex counts as left, unlike a
    // face without a named group, which counts as centre. Loose points used as items further down
    // are therefore searched as left vertices.
    const auto loose = points({OxVec3(0, 0, 0)});
    EXPECT_EQ(classifyVertexSides(*loose), QVector<int>{OxLeftSide}) << "a vertex of no face";
}

TEST(MorphTransfer, nearestFigureVerticesAndTheirWeights)
{
    // Five figure vertices close by at negative x, five far ones at positive x.
    const auto figure =
        points({OxVec3(-1.0f, 0, 0), OxVec3(-1.1f, 0, 0), OxVec3(-1.2f, 0, 0), OxVec3(-1.3f, 0, 0), OxVec3(-1.4f, 0, 0),
                OxVec3(3.0f, 0, 0), OxVec3(3.1f, 0, 0), OxVec3(3.2f, 0, 0), OxVec3(3.3f, 0, 0), OxVec3(3.4f, 0, 0)});
    // The radius is 1.5 times the mean distance of the five nearest vertices on the item vertex's
    // side. From x = -0.5 the right side gives 0.5, 0.6, 0.7, 0.8 and 0.9: mean 0.7, radius 1.05.
    // The side decides which vertices set the radius, not which get a weight, so the left row
    // counts the close vertices at negative x too and reaches 10.
    const struct {
        const char* what;
        QString group;
        int weighted;
    } cases[] = {
        // Nearest five where x >= 0 (about 3.7 away): everything within 5.5.
        {"a left vertex looks for its nearest at positive x", QStringLiteral("lArm"), 10},
        // Nearest five at about 0.7: those within 1.05.
        {"a right vertex looks for its nearest at negative x", QStringLiteral("rArm"), 5},
        {"a centre vertex looks everywhere", QStringLiteral("hip"), 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto item = itemVertexIn(c.group, OxVec3(-0.5f, 0, 0));
        const OxFollowWeights weights = findNearestFigureVertices(*figure, *item);
        ASSERT_EQ(weights.size(), 3);
        const QMap<int, double>& map = weights[0];
        EXPECT_EQ(map.size(), c.weighted);
        // The weights are normalised, so blending equal deltas keeps their size.
        double sum = 0.0;
        for (double w : map)
            sum += w;
        EXPECT_NEAR(sum, 1.0, 1e-9);
        // Farther vertices count more: the weight grows with the square root of the distance.
        EXPECT_NEAR(map.value(4) / map.value(0), qSqrt(0.9 / 0.5), 1e-6);
    }
}

TEST(MorphTransfer, aVertexOnAFigureVertexLeavesItOutAndFewCandidatesWeighAll)
{
    const auto figure =
        points({OxVec3(0, 0, 0), OxVec3(1, 0, 0), OxVec3(0, 1, 0), OxVec3(0, 0, 1), OxVec3(1, 1, 0), OxVec3(9, 9, 9)});
    // A loose point is a left vertex; all figure vertices here have x >= 0, so the side rule shuts
    // none out.
    const auto on = points({OxVec3(0, 0, 0)});
    // Index 4 helps to set the radius, yet at 1.41 it lies outside it. Index 0 lies inside, but
    // the square root of a zero distance gives it no weight.
    const QMap<int, double> map = findNearestFigureVertices(*figure, *on)[0];
    EXPECT_FALSE(map.contains(0)) << "weight 0 at the coincident vertex";
    // The five nearest lie 0, 1, 1, 1 and 1.41 away: the radius is 1.32.
    EXPECT_EQ(map.keys(), QList<int>({1, 2, 3}));

    // A left vertex with two candidates at x >= 0: the radius spans everything.
    const auto few = points({OxVec3(-5, 0, 0), OxVec3(-4, 0, 0), OxVec3(-6, 0, 0), OxVec3(1, 0, 0), OxVec3(2, 0, 0)});
    // The figure vertices lie 0, 1, 1, 6 and 7 away. Two of them have x >= 0, fewer than the five
    // that a radius is taken from, so none is shut out by distance and only the coincident index 0
    // drops out.
    const auto left = itemVertexIn(QStringLiteral("lHand"), OxVec3(-5, 0, 0));
    EXPECT_EQ(findNearestFigureVertices(*few, *left)[0].keys(), QList<int>({1, 2, 3, 4}));
}

TEST(MorphTransfer, searchesThatFindNoWeightEnd)
{
    // Zero distances give zero weights, and a total of zero cannot be normalised. In the first row
    // the five nearest also make the radius 0, which shuts out the vertex 49 away; in the second
    // the few candidates all weigh nothing.
    const auto item = points({OxVec3(1, 1, 1)});
    const struct {
        const char* what;
        std::unique_ptr<OxPolyMesh> figure;
    } cases[] = {
        {"five candidates on the item vertex, one far away",
         points({OxVec3(1, 1, 1), OxVec3(1, 1, 1), OxVec3(1, 1, 1), OxVec3(1, 1, 1), OxVec3(1, 1, 1), OxVec3(50, 1, 1)})},
        {"every figure vertex on the item vertex", points({OxVec3(1, 1, 1), OxVec3(1, 1, 1)})},
        {"an empty figure mesh", points({})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const OxFollowWeights weights = findNearestFigureVertices(*c.figure, *item);
        // An item vertex without weights keeps its entry, an empty map, so that indices stay in
        // step with the item's vertices.
        ASSERT_EQ(weights.size(), 1);
        EXPECT_TRUE(weights[0].isEmpty());
    }
}

TEST(MorphTransfer, theTransferredMorphHasADeltaForEveryItemVertex)
{
    OxMorph figureMorph;
    figureMorph.setName(QStringLiteral("Bulge"));
    figureMorph.setLabel(QStringLiteral("Bulge Label"));
    figureMorph.getValueChannel()->setMinMax(-2.0f, 3.0f);
    figureMorph.getValueChannel()->setIsClamped(true);
    figureMorph.getDeltas()->addDelta(0, OxVec3(1.0f, 0.0f, 0.0f));
    figureMorph.getDeltas()->addDelta(2, OxVec3(0.0f, 2.0f, 0.0f));
    // Vertex 0 gets 0.25 * (1, 0, 0) + 0.75 * (0, 2, 0) = (0.25, 1.5, 0). Vertex 1 leans on figure
    // vertex 1, which the morph does not move, and vertex 2 has no weights; both still receive a
    // delta, of length 0.
    OxFollowWeights weights(3);
    weights[0] = {{0, 0.25}, {2, 0.75}};
    weights[1] = {{1, 1.0}};
    const std::unique_ptr<OxMorph> morph(transferMorph(figureMorph, weights, 3));
    const OxMorphDeltas* deltas = morph->getDeltas();
    ASSERT_EQ(deltas->getNumDeltas(), 3);
    EXPECT_EQ(deltas->getVertCount(), 3);
    const OxVec3 first = deltas->getDeltaVec(deltas->getVertexDeltaIndex(0));
    EXPECT_FLOAT_EQ(first.x, 0.25f);
    EXPECT_FLOAT_EQ(first.y, 1.5f);
    for (int vertex : {1, 2})
        EXPECT_EQ(deltas->getDeltaVec(deltas->getVertexDeltaIndex(vertex)).length(), 0.0f) << vertex;
    EXPECT_EQ(morph->getName(), QStringLiteral("Bulge"));
    EXPECT_EQ(morph->getLabel(), QStringLiteral("Bulge Label"));
    // The range and the clamping come from the figure's channel, while the path is the follower's
    // own.
    const OxFloatProperty* channel = morph->getValueChannel();
    EXPECT_EQ(channel->getPath(), QStringLiteral("Morph Follower"));
    EXPECT_EQ(channel->getMin(), -2.0f);
    EXPECT_EQ(channel->getMax(), 3.0f);
    EXPECT_TRUE(channel->isClamped());
}

} // namespace

namespace {

// The search equals the plain scan of every figure vertex: the same
// weighted vertices, the same weights, on scattered meshes about x = 0 (so
// that both sides count) and far from the origin (where rounding is coarse).
TEST(MorphTransfer, theSearchFindsWhatThePlainScanFinds)
{
    // At a coordinate of -3000 neighbouring floats are about 0.00024 apart, which is coarse
    // against a size of 0.5.
    const struct {
        const char* what;
        float size;
        OxVec3 corner;
    } cases[] = {
        {"about the origin", 2.0f, OxVec3(-1, -1, -1)},
        {"far from the origin", 0.5f, OxVec3(1000, 2000, -3000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<OxPolyMesh> figure(oxtest::scatteredTriangles(3000, 1, c.size, c.corner));
        const std::unique_ptr<OxPolyMesh> item(oxtest::scatteredTriangles(600, 2, c.size * 1.2f, c.corner));
        const OxFollowWeights found = findNearestFigureVertices(*figure, *item);
        const QVector<QMap<int, double>> plain = oxtest::plainNearestFigureVertices(*figure, *item, classifyVertexSides(*item));
        ASSERT_EQ(found.size(), plain.size());
        for (int v = 0; v < found.size(); ++v) {
            // The keys are compared first and stop the test when they differ, because value()
            // gives 0 for a missing key and the loop below would show that as a mere difference in
            // weight.
            ASSERT_EQ(found[v].keys(), plain[v].keys()) << "item vertex " << v;
            for (auto it = found[v].cbegin(); it != found[v].cend(); ++it)
                EXPECT_NEAR(it.value(), plain[v].value(it.key()), 1e-6);
        }
    }
}

} // namespace
