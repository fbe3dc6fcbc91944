/*
 * Tests the blending of poses on two levels. The first tests build the linear system for a set of
 * pose dots directly and check its size, its interpolation and what comes out when it can't be
 * solved. The later ones blend a generated figure through its layer and look at the values and
 * keys that were written. The fixture there holds two poses, and blendAt sets position and write
 * time before it applies the blend.
 */
#include "oxbone.h"
#include "oxcontrolpoint.h"
#include "oxfloatproperty.h"
#include "oxmatrix4.h"
#include "oxpivotedelimination.h"
#include "oxpointkey.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstrinderblend.h"
#include "oxstrinderlayer.h"
#include "oxstrinderpose.h"
#include "strinderlayertest.h"
#include "strindertest.h"

#include <QtMath>
#include <functional>
#include <memory>

namespace {

using oxtest::StrinderTest;

// Pose dots at the given positions, without a node.
struct Dots {
    explicit Dots(std::initializer_list<std::pair<float, float>> positions)
    {
        for (const auto& p : positions) {
            owned.emplace_back(new OxStrinderPose(p.first, p.second));
            poses.append(owned.back().get());
        }
    }
    // Owns the poses, while the list below holds plain pointers to them in the same order. They
    // stay valid when this vector grows, since each pose is allocated on its own.
    std::vector<std::unique_ptr<OxStrinderPose>> owned;
    QList<OxStrinderPose*> poses;
};

struct SystemCase {
    const char* name;
    Dots dots;
    int size;
    bool collinear;
};

// The system has one row for each dot, plus two when the dots lie on a line and three when they
// don't: three dots give 5 rows on a line and 6 in a triangle.
TEST(StrinderBlendSystem, dotsGiveTheSystemOfTheirShape)
{
    const SystemCase cases[] = {
        {"two dots are always on a line", Dots{{0, 0}, {30, 70}}, 4, true},
        {"three dots on a line", Dots{{0, 0}, {10, 10}, {31, 30}}, 5, true},
        {"three dots in a triangle", Dots{{0, 0}, {10, 0}, {0, 10}}, 6, false},
        {"four dots, one off the line", Dots{{0, 0}, {10, 0}, {20, 0}, {5, 9}}, 7, false},
    };
    for (const SystemCase& c : cases) {
        SCOPED_TRACE(c.name);
        const OxStrinderBlend blend(c.dots.poses, 3, 4);
        EXPECT_EQ(blend.matrix().rows(), c.size);
        EXPECT_EQ(blend.isCollinear(), c.collinear);
    }
}

struct InterpolationCase {
    const char* name;
    Dots dots;
    QVector<double> values;
    float x, y;
    double expected;
};

// Constants must come out unchanged even outside the dots, and each dot must give back its own
// value. The plane rises by 0.2 for each unit of x and 0.4 for each unit of y, so the values 1, 3,
// 5 give 1 + 0.8 + 2.4 = 4.2 at 4,6.
TEST(StrinderBlendSystem, interpolationReproducesWhatItMust)
{
    const InterpolationCase cases[] = {
        {"a constant anywhere in a triangle", Dots{{0, 0}, {40, 0}, {0, 40}}, {7, 7, 7}, 13.5f, -21.25f, 7},
        {"a constant anywhere along a line", Dots{{0, 0}, {40, 40}}, {-2, -2}, 90, 3, -2},
        {"on a dot of a triangle", Dots{{0, 0}, {40, 0}, {0, 40}, {50, 50}}, {1, 2, 3, 4}, 40, 0, 2},
        {"on the last dot of a line", Dots{{0, 0}, {10, 0}, {20, 0}}, {5, -1, 8}, 20, 0, 8},
        {"halfway between two dots", Dots{{0, 0}, {100, 0}}, {0, 10}, 50, 0, 5},
        {"a plane through three dots", Dots{{0, 0}, {10, 0}, {0, 10}}, {1, 3, 5}, 4, 6, 1 + 0.2 * 4 + 0.4 * 6},
    };
    for (const InterpolationCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(OxStrinderBlend(c.dots.poses, c.x, c.y).interpolate(c.values), c.expected, 1e-9);
    }
}

TEST(StrinderBlendSystem, kernelTruncatesCoordinatesButTheAffinePartDoesNot)
{
    EXPECT_EQ(OxStrinderBlend::distance(10.2f, 0, 10.8f, 0), 0.0);
    // Coordinates are cut towards zero, not rounded down: -0.9 and 0.9 both become 0. In the same
    // way 3.9 and 4.9 become 3 and 4, which gives the distance 5.
    EXPECT_EQ(OxStrinderBlend::distance(-0.9f, 0, 0.9f, 0), 0.0);
    EXPECT_EQ(OxStrinderBlend::distance(0, 0, 3.9f, 4.9f), 5.0);
    // The first two dots fall together once truncated, and the third keeps the set off a line.
    Dots dots{{10.2f, 0}, {10.8f, 0}, {0, 50}};
    const OxStrinderBlend blend(dots.poses, 0, 0);
    ASSERT_FALSE(blend.isCollinear());
    // Matrix indexes start at 1. The entry between the first two dots is 0, while column 5 holds
    // their x unchanged, which keeps their rows apart.
    EXPECT_EQ(blend.matrix()(1, 2), 0.0);
    EXPECT_EQ(blend.matrix()(1, 5), double(10.2f));
    EXPECT_EQ(blend.matrix()(2, 5), double(10.8f));
}

// Two dots at the same place give two equal rows, so the system has no unique solution and the
// result is NaN instead of an arbitrary number. In the small matrix the second row is twice the
// first, so the determinant is 1 * 4 - 2 * 2 = 0, and the solver returns 0.
TEST(StrinderBlendSystem, singularSystemsGiveNoNumber)
{
    Dots dots{{5, 5}, {5, 5}, {20, 0}};
    EXPECT_TRUE(std::isnan(OxStrinderBlend(dots.poses, 1, 1).interpolate({1, 2, 3})));
    OxDenseMatrix a(2, 2);
    a(1, 1) = 1;
    a(1, 2) = 2;
    a(2, 1) = 2;
    a(2, 2) = 4;
    OxDenseMatrix b(2, 1);
    OxDenseMatrix x;
    EXPECT_EQ(OxPivotedElimination::solveLinearSystem(a, b, x), 0.0);
    EXPECT_TRUE(std::isnan(x(1, 1)));
}

// The average of two rotation matrices is in general no rotation. After the repair each of the
// three rows must have length 1 and be perpendicular to the next, with the last row paired with
// the first.
TEST(StrinderBlendSystem, orthonormalizeRepairsABlendedRotation)
{
    OxMatrix4 m;
    OxQuat a(OxVec3(0, 0, 1), 0.3f);
    OxQuat b(OxVec3(1, 0, 0), 1.2f);
    OxMatrix4 ma, mb;
    a.getValue(ma);
    b.getValue(mb);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m(r, c) = 0.5f * (ma(r, c) + mb(r, c));
    OxStrinderBlend::orthonormalize(m);
    for (int r = 0; r < 3; ++r) {
        const OxVec3 row(m(r, 0), m(r, 1), m(r, 2));
        EXPECT_NEAR(row.length(), 1.0f, 1e-5f) << r;
        const OxVec3 next(m((r + 1) % 3, 0), m((r + 1) % 3, 1), m((r + 1) % 3, 2));
        EXPECT_NEAR(row.dot(next), 0.0f, 1e-3f) << r;
    }
}

// Blends on a generated figure, through the layer.
class StrinderLayerBlend : public oxtest::StrinderLayerTest {
public:
    // The left pose stores smile 0 and rotation 0, the right one smile 1 and rotation 40. The
    // figure is then set to smile 0.5 and rotation 0, the values it keeps when a blend writes
    // nothing.
    void SetUp() override
    {
        StrinderLayerTest::SetUp();
        fig.smile->setValue(0.0f);
        fig.chest->getZRotControl()->setValue(0.0f);
        left = layer->addPose(0, 0);
        fig.smile->setValue(1.0f);
        fig.chest->getZRotControl()->setValue(40.0f);
        right = layer->addPose(100, 0);
        fig.smile->setValue(0.5f);
        fig.chest->getZRotControl()->setValue(0.0f);
    }
    // applyBlend works from the position and the write time, so both are set first.
    void blendAt(float x, float y, OxTime writeTime)
    {
        layer->getControlPoint()->setPosition(x, y);
        layer->setWriteTime(writeTime);
        layer->applyBlend();
    }
    OxStrinderPose* left = nullptr;
    OxStrinderPose* right = nullptr;
};

struct LayerBlendCase {
    const char* name;
    std::function<void(StrinderLayerBlend&)> check;
};

TEST_F(StrinderLayerBlend, blendWritesTheVaryingValues)
{
    const LayerBlendCase cases[] = {
        {"a quarter of the way gives a quarter of each change",
         [](StrinderLayerBlend& t) {
             t.blendAt(25, 0, 0);
             EXPECT_NEAR(t.fig.smile->getRawValue(), 0.25, 1e-6);
             // The rotation gets a wide tolerance: blending the entries of two rotation matrices
             // would come to about 9.7 degrees instead of 10.
             EXPECT_NEAR(t.fig.chest->getZRotControl()->getRawValue(), 10.0, 0.5);
             // Nothing differs on the hip: it is not written.
             EXPECT_FALSE(t.fig.hip->getXPosControl()->hasKeys());
             ASSERT_NE(t.layer->getControlPoint()->findKey(0), nullptr);
         }},
        {"a disabled dot is left out",
         [](StrinderLayerBlend& t) {
             t.fig.smile->setValue(0.0f);
             OxStrinderPose* far = t.layer->addPose(0, 100);
             t.fig.smile->setValue(0.5f);
             far->setDisabled(true);
             t.blendAt(50, 50, 0);
             EXPECT_NEAR(t.fig.smile->getRawValue(), 0.5, 1e-6);
         }},
        {"one enabled dot writes nothing",
         [](StrinderLayerBlend& t) {
             // With one dot left there is nothing to blend between: the smile keeps 0.5 although
             // the point sits on the right dot, and the control point gets no key.
             t.right->setDisabled(true);
             t.blendAt(100, 0, 0);
             EXPECT_FLOAT_EQ(float(t.fig.smile->getRawValue()), 0.5f);
             EXPECT_TRUE(t.layer->getControlPoint()->getKeys().isEmpty());
         }},
        {"a singular system writes nothing",
         [](StrinderLayerBlend& t) {
             // Both dots now share one place, which makes the system singular. The blend is then
             // dropped as a whole, so no NaN reaches the figure.
             t.right->setPosition(0, 0);
             t.blendAt(30, 0, 0);
             EXPECT_FLOAT_EQ(float(t.fig.smile->getRawValue()), 0.5f);
             EXPECT_FLOAT_EQ(float(t.fig.chest->getZRotControl()->getRawValue()), 0.0f);
             EXPECT_TRUE(t.layer->getControlPoint()->getKeys().isEmpty());
         }},
        {"a node some pose holds no data for is left alone",
         [](StrinderLayerBlend& t) {
             // The right pose's rotation of 40 isn't applied, since the left pose has nothing to
             // blend it with. The smile is still blended and reaches 1.
             t.left->setNodeData(1, nullptr);
             t.blendAt(100, 0, 0);
             EXPECT_FLOAT_EQ(float(t.fig.chest->getZRotControl()->getRawValue()), 0.0f);
             EXPECT_NEAR(t.fig.smile->getRawValue(), 1.0, 1e-6);
         }},
        {"recording replaces the keys from the next tick to the write time",
         [](StrinderLayerBlend& t) {
             // The fake pane puts the layer in record mode and has to exist while the blend runs.
             oxtest::FakeStrinderPane pane;
             pane.currentMode = OxStrinderPaneLink::RecordMode;
             oxScene->setTime(0);
             for (OxTime time : {0, 100, 200, 300})
                 t.fig.smile->setValue(time, 0.9f);
             t.layer->getControlPoint()->addKey(new OxPointKey(1, 1, 100));
             // The scene stands at 0 and the write time is 250, so the keys at 100 and 200 are
             // removed and one is written at 250. Those at 0 and 300 lie outside the range and
             // stay. The control point's key at 100 is replaced in the same way.
             t.blendAt(50, 0, 250);
             QList<OxTime> times;
             for (int k = 0; k < t.fig.smile->getNumKeys(); ++k)
                 times << t.fig.smile->getKeyTime(k);
             EXPECT_EQ(times, (QList<OxTime>{0, 250, 300}));
             EXPECT_NEAR(t.fig.smile->getRawValue(250), 0.5, 1e-6);
             EXPECT_EQ(t.layer->getControlPoint()->findKey(100), nullptr);
             ASSERT_NE(t.layer->getControlPoint()->findKey(250), nullptr);
         }},
    };
    for (const LayerBlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a new figure and layer. The test framework has already called SetUp
        // before the first case and calls TearDown after the last, so the calls stay paired.
        TearDown();
        SetUp();
        c.check(*this);
    }
}

} // namespace
