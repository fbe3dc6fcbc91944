// The alignment pass on props with known boxes, and its grid rounding.
#include "aligntestscene.h"
#include "oxalignpass.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxundostack.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Compares world positions axis by axis within 1e-4. EXPECT rather than ASSERT keeps going, so one
// failure reports each wrong axis with the node's name.
void expectPosition(const OxNode* node, const OxVec3& expected)
{
    const OxVec3 at = node->getWSPos();
    EXPECT_NEAR(at.x, expected.x, 1e-4) << node->getName().toStdString();
    EXPECT_NEAR(at.y, expected.y, 1e-4) << node->getName().toStdString();
    EXPECT_NEAR(at.z, expected.z, 1e-4) << node->getName().toStdString();
}

// These tests work on the shared `oxScene`, so it is emptied before and after each one. Otherwise
// props left by one test would still be there for the next.
class AlignPass : public ::testing::Test {
protected:
    void SetUp() override { oxScene->clear(); }
    void TearDown() override { oxScene->clear(); }

    // Runs the pass, then checks it made one undo step "Align" that puts every
    // node back. A pass that moved nothing leaves the history as it was (the
    // core keeps no empty step) and no hold open.
    static void runAndExpectUndo(const OxAlignRequests& requests, const QList<OxNode*>& nodes,
                                 const std::function<void()>& checkAfterPass)
    {
        // Kept in the order of `nodes`, since the checks below pair the two lists by index.
        std::vector<OxVec3> before;
        for (OxNode* node : nodes)
            before.push_back(node->getWSPos());
        // Read directly before the run, so steps made while the props were added or selected are
        // not counted as the pass's own.
        const int steps = oxUndoStack->count();
        OxAlignPass::run(requests);
        checkAfterPass();
        EXPECT_FALSE(oxUndoStack->canPushItems()) << "the pass left its hold open";
        bool moved = false;
        // Exact comparison, without the tolerance used elsewhere: even a tiny shift counts as a
        // move and must then have its undo step. A row such as "a single node unchecked stays"
        // ends at the early return below.
        for (int i = 0; i < nodes.size(); ++i)
            moved = moved || !(nodes[i]->getWSPos() == before[size_t(i)]);
        if (!moved) {
            EXPECT_EQ(oxUndoStack->count(), steps);
            return;
        }
        // ASSERT leaves this helper when the step is missing, so the undo below cannot take back
        // some earlier step instead.
        ASSERT_EQ(oxUndoStack->count(), steps + 1);
        EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Align"));
        oxUndoStack->undo();
        for (int i = 0; i < nodes.size(); ++i)
            expectPosition(nodes[i], before[size_t(i)]);
    }
};

TEST(AlignSnap, RoundsToTheNearestGridLineWithHalvesGoingUp)
{
    const struct {
        float value, grid, snapped;
    } cases[] = {
        {74.9f, 50, 50}, {75, 50, 100}, {-75, 50, -50}, {1.5f, 1, 2}, {-1.5f, 1, -1}, {-2.5f, 1, -2},
        {2.5f, 1, 3},    {-0.4f, 1, 0}, {-0.6f, 1, -1}, {44, 30, 30}, {0, 7, 0},      {-74.9f, 50, -50},
    };
    for (const auto& row : cases)
        EXPECT_EQ(OxAlignPass::snap(row.value, row.grid), row.snapped) << row.value << " on " << row.grid;
}

// `lo` and `hi` are box corners relative to the prop's origin, and `position` is where that origin
// stands in the world. The left edge of a prop is therefore position.x + lo.x.
struct PropSpec {
    OxVec3 lo, hi, position;
};

// `requests` holds one entry each for X, Y and Z: the choice number, whether the row's box is
// checked, and its value. `expected` lists origins, not edges, and needs one entry for each prop
// in the same order.
struct PassCase {
    const char* name;
    std::vector<PropSpec> props; // selected in this order
    OxAlignRequests requests;
    std::vector<OxVec3> expected;
};

TEST_F(AlignPass, TheWorkedCasesMoveEachNodeToItsTargetAndOneUndoPutsThemBack)
{
    // The two shapes differ in where the origin sits, so a pass that lined up origins instead of
    // box edges would give wrong positions.
    const OxVec3 wide(-10, 0, -10), wideTop(10, 10, 10); // 20 across, 10 high, origin at the bottom centre
    const OxVec3 fromZero(0, 0, 0), twenty(20, 10, 20);  // 20 across, origin at the left
    // Lefts: the first prop's left edge is 5 - 10 = -5, so the third, whose box starts at -20,
    // needs its origin at 15. Stack with spacing: the first ends at 10, the next starts at 15 with
    // origin 25 and ends at 35, the last starts at 40 with origin 50. Distribute goes by selection
    // order, not place: B at 100 lands midway between A at 0 and C at 40. Choices 5 and 6 mean
    // left and right on X, but above and below on Y.
    const PassCase cases[] = {
        {"align lefts to the first",
         {{wide, wideTop, {5, 0, 0}}, {fromZero, twenty, {30, 0, 0}}, {OxVec3(-20, 0, 0), OxVec3(0, 10, 10), {50, 0, 0}}},
         {{{1, false, 0}, {}, {}}},
         {{5, 0, 0}, {-5, 0, 0}, {15, 0, 0}}},
        {"align lefts to a 50 cm grid",
         {{fromZero, twenty, {74.9f, 0, 0}}, {fromZero, twenty, {75, 0, 0}}, {fromZero, twenty, {-75, 0, 0}}},
         {{{1, true, 50}, {}, {}}},
         {{50, 0, 0}, {100, 0, 0}, {-50, 0, 0}}},
        {"stack to the right with 5 cm spacing",
         {{wide, wideTop, {0, 0, 0}}, {wide, wideTop, {100, 0, 0}}, {wide, wideTop, {-50, 0, 0}}},
         {{{6, true, 5}, {}, {}}},
         {{0, 0, 0}, {25, 0, 0}, {50, 0, 0}}},
        {"stack above on Y",
         {{wide, wideTop, {0, 0, 0}}, {wide, wideTop, {0, 50, 0}}, {wide, wideTop, {0, -20, 0}}},
         {{{}, {5, false, 0}, {}}},
         {{0, 0, 0}, {0, 10, 0}, {0, 20, 0}}},
        {"stack below on Y",
         {{wide, wideTop, {0, 0, 0}}, {wide, wideTop, {0, 50, 0}}, {wide, wideTop, {0, -20, 0}}},
         {{{}, {6, false, 0}, {}}},
         {{0, 0, 0}, {0, -10, 0}, {0, -20, 0}}},
        {"distribute lefts A 0, B 100, C 40",
         {{fromZero, twenty, {0, 0, 0}}, {fromZero, twenty, {100, 0, 0}}, {fromZero, twenty, {40, 0, 0}}},
         {{{7, false, 0}, {}, {}}},
         {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}},
        {"distribute between a first and a last that stay",
         {{fromZero, twenty, {0, 0, 0}},
          {fromZero, twenty, {70, 0, 0}},
          {fromZero, twenty, {10, 0, 0}},
          {fromZero, twenty, {60, 0, 0}}},
         {{{7, true, 0}, {}, {}}},
         {{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}}},
        {"centres on a 30 cm grid",
         {{wide, wideTop, {44, 0, 0}}, {fromZero, twenty, {0, 0, 0}}},
         {{{2, true, 30}, {}, {}}},
         {{30, 0, 0}, {-10, 0, 0}}},
        {"a single node snaps to the grid", {{fromZero, twenty, {74.9f, 0, 0}}}, {{{1, true, 50}, {}, {}}}, {{50, 0, 0}}},
        {"a single node unchecked stays", {{fromZero, twenty, {74.9f, 0, 0}}}, {{{1, false, 50}, {}, {}}}, {{74.9f, 0, 0}}},
        {"the first node stays on a stack choice",
         {{wide, wideTop, {3, 0, 0}}, {wide, wideTop, {0, 0, 0}}},
         {{{5, false, 0}, {}, {}}},
         {{3, 0, 0}, {-17, 0, 0}}},
        {"X 1, Y 0 and Z 9 at once",
         {{OxVec3(-10, -10, -10), OxVec3(10, 10, 10), {0, 0, 0}},
          {OxVec3(-10, -10, -10), OxVec3(10, 10, 10), {30, 5, 100}},
          {OxVec3(-10, -10, -10), OxVec3(10, 10, 10), {-20, 7, 40}}},
         {{{1, false, 0}, {0, false, 0}, {9, false, 0}}},
         {{0, 0, 0}, {0, 5, 20}, {0, 7, 40}}},
        {"all choices 0 move nothing", {{wide, wideTop, {1, 2, 3}}, {wide, wideTop, {4, 5, 6}}}, {}, {{1, 2, 3}, {4, 5, 6}}},
    };
    for (const PassCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row needs a scene of its own, as the fixture clears it only around the whole test.
        oxScene->clear();
        QList<OxNode*> nodes;
        for (const PropSpec& prop : row.props)
            nodes << oxtest::addAlignProp(QStringLiteral("Prop %1").arg(nodes.size() + 1), prop.lo, prop.hi, prop.position);
        oxtest::selectInOrder(nodes);
        // The expected positions are checked inside the callback because the helper undoes the
        // pass before it returns.
        runAndExpectUndo(row.requests, nodes, [&] {
            for (int i = 0; i < nodes.size(); ++i)
                expectPosition(nodes[i], row.expected[size_t(i)]);
        });
    }
}

// A bone is placed by moving its whole figure, and the node after it stacks
// against the figure's box.
TEST_F(AlignPass, ABoneMovesItsFigureAndTheNextNodeStacksAgainstTheFigure)
{
    OxSkeleton* figure = oxtest::importPoserTestFigure();
    ASSERT_NE(figure, nullptr);
    OxBone* chest = figure->findBone(QStringLiteral("chest"));
    ASSERT_NE(chest, nullptr);
    OxNode* first = oxtest::addAlignProp(QStringLiteral("First"), OxVec3(-10, 0, -10), OxVec3(10, 10, 10), OxVec3(-300, 0, 0));
    OxNode* after = oxtest::addAlignProp(QStringLiteral("After"), OxVec3(-10, 0, -10), OxVec3(10, 10, 10), OxVec3(500, 0, 0));
    // The chest is selected, not the figure, so any move of the figure comes from the pass
    // following the bone to its skeleton.
    oxtest::selectInOrder({first, chest, after});
    const OxVec3 figureBefore = figure->getWSPos(), chestBefore = chest->getWSPos();
    // Choice 6 on X, unchecked, stacks to the right with no gap. Figure and chest are both listed,
    // so the undo check covers the two of them.
    runAndExpectUndo({{{6, false, 0}, {}, {}}}, {first, figure, after, chest}, [&] {
        // The chest's box now starts where the first prop's ends; the figure moved by the same amount.
        EXPECT_NEAR(chest->getWSBoundingBox().getMin().x, -290.0f, 1e-3);
        const float moved = figure->getWSPos().x - figureBefore.x;
        EXPECT_NEAR(chest->getWSPos().x - chestBefore.x, moved, 1e-3);
        // Without this the comparison above would also hold if neither the chest nor the figure
        // had moved.
        EXPECT_NE(moved, 0.0f);
        // Measured from the whole figure's right edge. Stacking against the chest's own box would
        // leave the prop inside any part that reaches further out.
        EXPECT_NEAR(after->getWSBoundingBox().getMin().x, figure->getWSBoundingBox().getMax().x, 1e-3);
        expectPosition(first, OxVec3(-300, 0, 0));
    });
}

} // namespace
