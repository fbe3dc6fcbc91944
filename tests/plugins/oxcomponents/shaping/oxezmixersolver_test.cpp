/*
 * Checks the solver that turns control centres and a driver position into one weight per control.
 * A table of cases compares computeWeights() with worked results and with layouts it must refuse,
 * and the property tests check sums and exactness for two to eight controls. isCollinear() is
 * tested by itself with points on, near and off a line. The layouts come from firstPlaces(), which
 * repeats after eight places.
 */
#include "oxezmixersolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

// If `solvable` is false, `expected` stays empty. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct WeightCase {
    const char* name;
    QVector<QPoint> centres;
    QPoint driver;
    bool solvable;
    QVector<float> expected;
};

// The places lie around (105, 127) on an ellipse with half axes 63 and 85: first the four on the
// axes, then the four diagonals. For example, 105 + 63 * 0.707 is 149.5, cut to 149.
const QVector<QPoint> kDefaultPlaces = {{105, 42}, {168, 127}, {105, 212}, {42, 127}, {149, 66}, {149, 187}, {60, 187}, {60, 66}};

QVector<QPoint> firstPlaces(int count)
{
    QVector<QPoint> places;
    for (int i = 0; i < count; ++i)
        places.append(kDefaultPlaces[i % 8]);
    return places;
}

// gtest finds this by argument lookup, so it must be in the namespace of WeightCase. Failures then
// show the name instead of raw bytes.
void PrintTo(const WeightCase& c, std::ostream* os)
{
    *os << c.name;
}

class MixerWeights : public ::testing::TestWithParam<WeightCase> {};

TEST_P(MixerWeights, MatchTheExpectedBlend)
{
    const WeightCase& c = GetParam();
    QVector<float> weights;
    ASSERT_EQ(OxEzMixerSolver::computeWeights(c.centres, c.driver, weights), c.solvable);
    if (!c.solvable) {
        // A refused layout must leave no partial weights behind.
        EXPECT_TRUE(weights.isEmpty());
        return;
    }
    ASSERT_EQ(weights.size(), c.expected.size());
    for (int i = 0; i < weights.size(); ++i)
        EXPECT_NEAR(weights[i], c.expected[i], 1e-4) << "control " << i;
}

// Weights may leave the range 0 to 1: in TwoBeyondFirst the driver is 27 before the first centre
// on a span of 126, which gives -3/14 and 17/14. On a line the neighbours share the blend: in
// ThreeOnALine 60 lies 18/63 = 2/7 of the way from 42 to 105, and the third control gets 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerWeights,
    ::testing::Values(
        WeightCase{"TwoAtMiddle", {{42, 127}, {168, 127}}, {105, 127}, true, {0.5f, 0.5f}},
        WeightCase{"TwoOnFirst", {{42, 127}, {168, 127}}, {42, 127}, true, {1.0f, 0.0f}},
        WeightCase{"TwoBeyondFirst", {{42, 127}, {168, 127}}, {15, 127}, true, {17.0f / 14, -3.0f / 14}},
        WeightCase{"ThreeOnALine", {{42, 127}, {105, 127}, {168, 127}}, {60, 127}, true, {5.0f / 7, 2.0f / 7, 0.0f}},
        WeightCase{"ThreeGeneral", firstPlaces(3), {105, 127}, true, {0.5f, 0.0f, 0.5f}},
        WeightCase{"FourGeneral", firstPlaces(4), {105, 127}, true, {0.1635f, 0.3365f, 0.1635f, 0.3365f}},
        WeightCase{"OneControl", firstPlaces(1), {105, 127}, false, {}}, WeightCase{"NoControl", {}, {105, 127}, false, {}},
        // The default places repeat after eight: the ninth lands on the first.
        WeightCase{"NinthOnFirst", firstPlaces(9), {105, 127}, false, {}},
        WeightCase{"TwoCoincident", {{42, 127}, {42, 127}}, {60, 127}, false, {}},
        WeightCase{"CoincidentPairAmongOthers", {{42, 127}, {168, 127}, {105, 42}, {168, 127}}, {100, 100}, false, {}}),
    [](const ::testing::TestParamInfo<WeightCase>& info) { return std::string(info.param.name); });

TEST(MixerWeightsProperties, SumToOneAndAreExactOnEachCentre)
{
    // One control is not solvable, and nine would put two on the same point, so the range is 2 to
    // 8.
    for (int count = 2; count <= 8; ++count) {
        const QVector<QPoint> centres = firstPlaces(count);
        for (const QPoint& driver : {QPoint(105, 127), QPoint(15, 15), QPoint(190, 240), QPoint(70, 100)}) {
            QVector<float> weights;
            ASSERT_TRUE(OxEzMixerSolver::computeWeights(centres, driver, weights));
            EXPECT_NEAR(std::accumulate(weights.begin(), weights.end(), 0.0f), 1.0f, 1e-4) << count;
        }
        // With the driver on a centre, that control has weight 1 and the others 0, so its morph
        // shows unmixed.
        for (int k = 0; k < count; ++k) {
            QVector<float> weights;
            ASSERT_TRUE(OxEzMixerSolver::computeWeights(centres, centres[k], weights));
            for (int i = 0; i < count; ++i)
                EXPECT_NEAR(weights[i], i == k ? 1.0f : 0.0f, 1e-4) << count << " controls, on " << k;
        }
    }
}

TEST(MixerWeightsProperties, CollinearWithinTheTolerance)
{
    struct Case {
        QVector<QPoint> centres;
        bool collinear;
    };
    // Being 5 off the line at a distance of 100 still passes, while 50 off does not.
    const Case cases[] = {
        {{{0, 0}, {100, 0}}, true},
        {{{0, 0}, {100, 0}, {200, 0}}, true},
        {{{0, 0}, {100, 0}, {-50, 0}}, true},           // the other sense of the line
        {{{0, 0}, {100, 0}, {100, 5}}, true},           // within 0.1 of the line
        {{{0, 0}, {100, 0}, {100, 50}}, false},         // just outside
        {{{0, 0}, {100, 0}, {50, 0}, {0, 100}}, false}, // one control off the line decides
    };
    for (const Case& c : cases)
        EXPECT_EQ(OxEzMixerSolver::isCollinear(c.centres), c.collinear) << c.centres.size();
}

} // namespace
