// The Align pane on its own: when Apply is enabled, what it tells the user,
// and the reset of its options.
#include "aligntestscene.h"
#include "oxalignaction.h"
#include "oxalignchoicebox.h"
#include "oxalignpane.h"
#include "oxapresetaction.h"
#include "oxbone.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxunitbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The messages are compared whole, so a change of wording in the pane has to be made here too.
const char kTwoOrMore[] = "Selection Error: This action requires two or more items within the scene to be selected.";
const char kNoOption[] = "Selection Error: This action requires an Align Option to be chosen in the Align tab.";
const char kInvalidValue[] = "Invalid Value: All \"To Grid\" values must be non-zero.";

// Gives each test an empty scene and no recorded questions. The helpers act on the pane's widgets
// as a user would. Choices are numbered alike on all three axes: 0 changes nothing, 1 to 4 align,
// 5 and 6 stack, 7 to 10 distribute.
class AlignPaneRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        OxQuestions::reset();
    }
    void TearDown() override { oxScene->clear(); }

    // Picks `choice` on the axis as a user does.
    static void choose(OxAlignPane& pane, int axis, int choice)
    {
        // Qt sends activated only for a choice made by the user, so setting the index alone
        // wouldn't count as one and the signal is sent by hand.
        pane.getChoiceBox(axis)->setCurrentIndex(choice);
        emit pane.getChoiceBox(axis)->activated(choice);
    }
    static void check(OxAlignPane& pane, int axis, bool on)
    {
        // A click toggles the box, so it is made only when the state differs. It also sends
        // clicked, which setChecked() would not.
        if (pane.getCheckBox(axis)->isChecked() != on)
            pane.getCheckBox(axis)->click();
    }
    // The props start at x = 7, 37, 67 and so on. No two share a place, so a prop that moves along
    // x shows up in the checks.
    static QList<OxNode*> props(int count)
    {
        QList<OxNode*> nodes;
        for (int i = 0; i < count; ++i)
            nodes << oxtest::addAlignProp(QStringLiteral("Prop %1").arg(i + 1), OxVec3(0, 0, 0), OxVec3(20, 10, 10),
                                          OxVec3(float(30 * i + 7), 0, 0));
        return nodes;
    }
};

// Each row selects nodes, sets up the pane and names the outcome. An enabled button doesn't mean
// that Apply succeeds: a bad value is only reported when it is pressed.
TEST_F(AlignPaneRules, ApplyFollowsTheSelectionAndTheChoicesAndSaysWhatIsMissing)
{
    const struct {
        const char* name;
        // A function, because the nodes can only be made after the scene was cleared for the row.
        std::function<QList<OxNode*>()> select;
        std::function<void(OxAlignPane&)> set;
        bool enabled;
        const char* message; // what Apply answers; empty when it aligns
    } cases[] = {
        {"two nodes cannot be distributed", [] { return props(2); }, [](OxAlignPane& p) { choose(p, 0, 7); }, false, kTwoOrMore},
        {"three nodes can", [] { return props(3); }, [](OxAlignPane& p) { choose(p, 0, 7); }, true, ""},
        {"one node may snap to a grid", [] { return props(1); },
         [](OxAlignPane& p) {
             choose(p, 0, 1);
             check(p, 0, true);
         },
         true, ""},
        {"one node cannot stack, spacing or not", [] { return props(1); },
         [](OxAlignPane& p) {
             choose(p, 1, 5);
             check(p, 1, true);
         },
         false, kTwoOrMore},
        {"one node without a grid stays disabled", [] { return props(1); }, [](OxAlignPane& p) { choose(p, 2, 1); }, false,
         kTwoOrMore},
        {"a figure and its own bone",
         [] {
             // Two nodes are selected, yet they don't count as two items, since the bone belongs
             // to the figure. If the import fails, the empty list stops the test below.
             OxSkeleton* figure = oxtest::importPoserTestFigure();
             return figure ? QList<OxNode*>{figure, figure->findBone(QStringLiteral("chest"))} : QList<OxNode*>{};
         },
         [](OxAlignPane& p) { choose(p, 0, 2); }, false, kTwoOrMore},
        {"an empty hidden value with its box checked", [] { return props(3); },
         [](OxAlignPane& p) {
             // The value is emptied while its row shows, then choice 8 hides the row. The box is
             // still checked, so the hidden value still counts and Apply refuses.
             choose(p, 2, 1);
             check(p, 2, true);
             p.getValueField(2)->clear();
             choose(p, 2, 8);
         },
         true, kInvalidValue},
        {"a zero spacing", [] { return props(2); },
         [](OxAlignPane& p) {
             choose(p, 0, 6);
             check(p, 0, true);
             p.getValueField(0)->setText(QStringLiteral("0"));
         },
         true, kInvalidValue},
        {"no choice", [] { return props(3); }, [](OxAlignPane&) {}, false, kNoOption},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The test framework calls SetUp once per test, not per row, so it is called here to drop
        // the nodes and questions of the row before.
        SetUp();
        OxAlignPane pane;
        const QList<OxNode*> nodes = row.select();
        ASSERT_FALSE(nodes.isEmpty());
        // The search for the bone may come back null, which must not reach the selection.
        ASSERT_FALSE(nodes.contains(nullptr));
        oxtest::selectInOrder(nodes);
        row.set(pane);
        EXPECT_EQ(pane.getApplyButton()->isEnabled(), row.enabled);
        QList<OxVec3> before;
        for (OxNode* node : nodes)
            before << node->getWSPos();
        // A click on a disabled button does nothing, so in those rows onApply() is called directly
        // to get the message.
        pane.getApplyButton()->isEnabled() ? pane.getApplyButton()->click() : pane.onApply();
        if (*row.message) {
            EXPECT_EQ(OxQuestions::askedQuestions(), QStringList(QString::fromUtf8(row.message)));
            for (int i = 0; i < nodes.size(); ++i)
                EXPECT_EQ(nodes[i]->getWSPos(), before[i]) << "nothing moves";
        } else {
            EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty()) << OxQuestions::askedQuestions().join('\n').toStdString();
        }
    }
}

TEST_F(AlignPaneRules, TheRowShowsForAlignAndStackChoicesWithItsOwnLabel)
{
    OxAlignPane pane;
    // A child widget counts as visible only while its window is shown; without this every
    // visibility check would give false.
    pane.show();
    const struct {
        int choice;
        const char* label; // null: the row is hidden
    } cases[] = {{0, nullptr},     {1, "To Grid :"}, {4, "To Grid :"}, {5, "Spacing :"},
                 {6, "Spacing :"}, {7, nullptr},     {10, nullptr}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.choice);
        choose(pane, 1, row.choice);
        EXPECT_EQ(pane.getCheckBox(1)->isVisible(), row.label != nullptr);
        EXPECT_EQ(pane.getValueField(1)->isVisible(), row.label != nullptr);
        EXPECT_EQ(pane.getUnitBox(1)->isVisible(), row.label != nullptr);
        // A hidden row has its label emptied as well, so no old text stays behind.
        EXPECT_EQ(pane.getCheckBox(1)->text(), row.label ? QString::fromLatin1(row.label) : QString());
    }
}

TEST_F(AlignPaneRules, ResetHidesTheRowsAndRestoresValuesAndUnitsButKeepsTheChecks)
{
    OxAlignPane pane;
    pane.show();
    for (int axis = 0; axis < 3; ++axis) {
        // Axis 1 gets a stack choice and the others an align choice, so all three rows are showing
        // before the reset and both kinds are covered.
        choose(pane, axis, axis == 1 ? 5 : 2);
        pane.getValueField(axis)->setText(QStringLiteral("42"));
        pane.getUnitBox(axis)->setCurrentIndex(4);
    }
    // One box is on and one off, so a reset that cleared all boxes or checked them all would be
    // noticed.
    check(pane, 0, true);
    check(pane, 1, false);
    pane.reset();
    for (int axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        EXPECT_EQ(pane.getChoiceBox(axis)->currentIndex(), 0);
        EXPECT_FALSE(pane.getValueField(axis)->isVisible());
        EXPECT_EQ(pane.getValueField(axis)->text(), QStringLiteral("1.0"));
        EXPECT_EQ(pane.getUnitBox(axis)->currentText(), QStringLiteral("m"));
    }
    EXPECT_TRUE(pane.getCheckBox(0)->isChecked());
    EXPECT_FALSE(pane.getCheckBox(1)->isChecked());
    // The kept check is used again once an align choice shows the row.
    choose(pane, 0, 1);
    EXPECT_TRUE(pane.getCheckBox(0)->isVisible());
    EXPECT_TRUE(pane.requests()[0].checked);
    // The restored value is 1.0 and the unit m, which the request gives as 100 scene units.
    EXPECT_EQ(pane.requests()[0].value, 100.0f);
}

TEST_F(AlignPaneRules, TheChoiceListsNameEachAxissOwnFeatures)
{
    OxAlignPane pane;
    const struct {
        int axis, index;
        const char* text;
    } cases[] = {{0, 1, "Align : Lefts (-X)"},        {1, 1, "Align : Tops (+Y)"},          {2, 1, "Align : Fronts (+Z)"},
                 {0, 6, "Stack : To Right (+X)"},     {1, 5, "Stack : Above (+Y)"},         {2, 6, "Stack : Behind (-Z)"},
                 {0, 10, "Distribute : Rights (+X)"}, {1, 10, "Distribute : Bottoms (-Y)"}, {2, 0, "No Change"}};
    // The same index means a different side on each axis: 1 is the left on X, the top on Y and the
    // front on Z.
    for (const auto& row : cases)
        EXPECT_EQ(pane.getChoiceBox(row.axis)->itemText(row.index), QLatin1String(row.text));
    // One entry for no change, four to align, two to stack and four to distribute make 11.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_EQ(pane.getChoiceBox(axis)->count(), 11);
    EXPECT_EQ(pane.getChoiceBox(0)->parentWidget()->objectName(), QStringLiteral("TruvoX"));
    EXPECT_EQ(pane.getApplyButton()->objectName(), QStringLiteral("TruvoApply"));
}

} // namespace

namespace {

// Before any pane exists (this program registers none) both actions say so
// and change nothing.
TEST_F(AlignPaneRules, WithoutAPaneTheActionsWarnAndMoveNothing)
{
    // Three selected props would be enough for any choice, so the missing pane is the only thing
    // that stops the actions.
    const QList<OxNode*> nodes = props(3);
    oxtest::selectInOrder(nodes);
    const struct {
        const char* className;
        std::function<OxAction*()> make;
    } cases[] = {{"OxAlignAction", [] { return new OxAlignAction; }}, {"OxAPResetAction", [] { return new OxAPResetAction; }}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.className);
        std::unique_ptr<OxAction> action(row.make());
        // Made anew for each action, so a warning from the first can't satisfy the check for the
        // second.
        oxtest::WarningCatcher warnings;
        action->trigger();
        EXPECT_TRUE(warnings.warnings().contains(
            QStringLiteral("No OxAlignPane instance found in %1::executeAction()").arg(QLatin1String(row.className))))
            << warnings.warnings().join('\n').toStdString();
        EXPECT_EQ(action->getActionGroup(), QStringLiteral("Align"));
    }
    for (int i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(nodes[i]->getWSPos().x, float(30 * i + 7));
    EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty());
}

} // namespace
