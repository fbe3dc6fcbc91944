/*
 * Tests the actions that memorize, restore, zero, unkey, limit and lock posing values, then the
 * symmetry and move-to-floor actions. The first group is driven by a table: every row starts from
 * the same state, triggers one action and compares six values of a figure and a prop. Actions are
 * made through the class factory and work on the global scene and its selection. Those that change
 * the scene must add one undo step, and undoing it must give back an identical scene dump. The
 * undo stack is global as well and is cleared before each measurement.
 */
#include "oxaction.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxbox3.h"
#include "oxclassfactory.h"
#include "oxfloatproperty.h"
#include "oxmodifier.h"
#include "oxnodevalues.h"
#include "oxobject.h"
#include "oxquestions.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsymmetryaction.h"
#include "oxtestfigure.h"
#include "oxtestvec3.h"
#include "oxtime.h"
#include "oxundostack.h"

#include <QTemporaryDir>
#include <QtMath>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

OxNode* sceneNode(const char* name)
{
    return oxScene->findNode(QString::fromLatin1(name));
}

// The index is the modifier's place in the object's list, so 0 takes the first one.
OxFloatProperty* morphChannel(const char* node, int index = 0)
{
    return sceneNode(node)->getObject()->getModifier(index)->getValueChannel();
}

// The values every row of the table looks at: three of the figure's pose,
// one of its morphs, and a transform and a morph of the prop beside it.
constexpr int kColumns = 6;
// The order here is the order of kMemorized, kPosed and every `expected` list. Columns 0 to 3
// belong to the figure, 4 and 5 to the box.
std::array<OxFloatProperty*, kColumns> columns()
{
    return {sceneNode("thigh")->getXRotControl(),     sceneNode("Figure 1")->getYPosControl(),
            sceneNode("Figure 1")->getScaleControl(), morphChannel("thigh"),
            sceneNode("box")->getXPosControl(),       morphChannel("box")};
}
// The memorized values and the values the rows start from.
constexpr std::array<double, kColumns> kMemorized{10, 2, 1, 0.5, 10, -0.25};
// Each of these differs from its memorized value and from what zeroing gives, so a column shows
// whether it was left alone, restored or zeroed.
constexpr std::array<double, kColumns> kPosed{30, 5, 1.5, 0.9, -3, 0.4};

// Returns null if the class is not registered or is no action. No action manager takes part, so
// init() is called here before the caller gets the action.
std::unique_ptr<OxAction> createAction(const QString& className)
{
    const OxClassFactory* factory = oxApp->findClassFactory(className);
    if (!factory)
        return nullptr;
    std::unique_ptr<OxAction> action(qobject_cast<OxAction*>(factory->newInstance()));
    if (action)
        action->init();
    return action;
}

// The sample scene from a scene file, with the thigh of its figure as the
// primary selection and the prop "box" selected too.
class PosingActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper ends only the helper. The macro passes it on, so SetUp()
        // stops before it uses nodes that were not loaded.
        ASSERT_NO_FATAL_FAILURE(oxtest::loadSampleScene(m_folder.path()));
        ASSERT_EQ(oxScene->getPrimarySelection(), sceneNode("thigh"));
        ASSERT_TRUE(sceneNode("box")->isSelected());
        oxUndoStack->clear();
    }
    void TearDown() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
    }
    QTemporaryDir m_folder;
};

// Names the quantity that a row compares in all six columns.
enum class Look { Value, Memorized, Keys, Limits, Locked };

// A row lists all six columns, so it also checks the values its action must leave alone.
struct Row {
    const char* action;
    Look look;
    std::array<double, kColumns> expected;
    // What the row sets up beyond the common start.
    std::function<void()> prepare;
    const char* note;
};

// Takes a plain function pointer, to which a lambda converts only if it captures nothing.
void setAll(void (*apply)(OxFloatProperty*))
{
    for (OxFloatProperty* property : columns())
        apply(property);
}
// Start for the unlock rows. With everything locked, a 1 left in a column shows that the action
// did not reach it.
void lockAll()
{
    setAll([](OxFloatProperty* p) { p->lock(); });
}
void clampAll()
{
    setAll([](OxFloatProperty* p) { p->setIsClamped(true); });
}

// The selection is the thigh and the box, not the figure's root node. Memorizing the selected
// items therefore turns columns 0, 3, 4 and 5 into the posed 30, 0.9, -3 and 0.4, while columns 1
// and 2 keep the memorized 2 and 1. Figure actions reach columns 0 to 3, whichever part of the
// figure is primary. In the key rows, 2 means both keys are still there and 0 means they are gone.
const Row kRows[] = {
    {"OxMemorizeFigureAction", Look::Memorized, {30, 5, 1.5, 0.9, 10, -0.25}, {}, ""},
    {"OxMemorizeFigurePoseAction", Look::Memorized, {30, 5, 1.5, 0.5, 10, -0.25}, {}, ""},
    {"OxMemorizeFigureMorphsAction", Look::Memorized, {10, 2, 1, 0.9, 10, -0.25}, {}, ""},
    {"OxMemorizeSelectedItemsAction", Look::Memorized, {30, 2, 1, 0.9, -3, 0.4}, {}, ""},
    {"OxMemorizeTransformsAction", Look::Memorized, {30, 2, 1, 0.5, -3, -0.25}, {}, ""},
    {"OxRestoreFigureAction", Look::Value, {10, 2, 1, 0.5, -3, 0.4}, {}, ""},
    {"OxRestoreFigurePoseAction", Look::Value, {10, 2, 1, 0.9, -3, 0.4}, {}, ""},
    {"OxRestoreFigureMorphsAction", Look::Value, {30, 5, 1.5, 0.5, -3, 0.4}, {}, ""},
    {"OxRestoreSelectedItemsAction", Look::Value, {10, 5, 1.5, 0.5, 10, -0.25}, {}, ""},
    {"OxRestoreTransformsAction", Look::Value, {10, 5, 1.5, 0.9, 10, 0.4}, {}, ""},
    {"OxZeroFigureAction", Look::Value, {0, 0, 1, 0, -3, 0.4}, {}, "scales go to 100%"},
    {"OxZeroFigurePoseAction", Look::Value, {0, 0, 1, 0.9, -3, 0.4}, {}, ""},
    {"OxZeroFigureMorphsAction", Look::Value, {30, 5, 1.5, 0, -3, 0.4}, {}, ""},
    {"OxZeroSelectedItemsAction", Look::Value, {0, 5, 1.5, 0, 0, 0}, {}, ""},
    {"OxZeroTransformsAction", Look::Value, {0, 5, 1.5, 0.9, 0, 0.4}, {}, ""},
    {"OxZeroFigureAction",
     Look::Value,
     {30, 0, 1, 0, -3, 0.4},
     [] { sceneNode("thigh")->getXRotControl()->lock(); },
     "a locked value stays"},
    {"OxClearKeysFigureAction", Look::Keys, {0, 0, 0, 0, 2, 2}, {}, ""},
    {"OxClearKeysFigurePoseAction", Look::Keys, {0, 0, 0, 2, 2, 2}, {}, ""},
    {"OxClearKeysFigureMorphsAction", Look::Keys, {2, 2, 2, 0, 2, 2}, {}, ""},
    {"OxClearKeysSelectedItemsAction", Look::Keys, {0, 2, 2, 0, 0, 0}, {}, ""},
    {"OxClearKeysTransformsAction", Look::Keys, {0, 2, 2, 2, 0, 2}, {}, ""},
    {"OxLimitsOnAction", Look::Limits, {1, 1, 1, 1, 0, 0}, {}, "the figure of the primary selection"},
    {"OxLimitsOffAction", Look::Limits, {0, 0, 0, 0, 1, 1}, clampAll, ""},
    {"OxLockNodeAction", Look::Locked, {1, 0, 0, 1, 1, 1}, {}, "the selected nodes"},
    {"OxUnlockNodeAction", Look::Locked, {0, 1, 1, 0, 0, 0}, lockAll, ""},
    {"OxLockMorphsAction", Look::Locked, {0, 0, 0, 1, 0, 1}, {}, ""},
    {"OxUnlockMorphsAction", Look::Locked, {1, 1, 1, 0, 1, 0}, lockAll, ""},
    {"OxLockTransformsAction", Look::Locked, {1, 0, 0, 0, 1, 0}, {}, ""},
    {"OxUnlockTransformsAction", Look::Locked, {0, 1, 1, 1, 0, 1}, lockAll, ""},
};

// Brings every quantity to a double, so one comparison serves all rows: a locked or limited value
// reads 1, otherwise 0.
double look(Look what, const OxFloatProperty* property)
{
    switch (what) {
    case Look::Value:
        return property->getValue();
    case Look::Memorized:
        return property->getMemorizedDoubleValue();
    case Look::Keys:
        return property->getNumKeys();
    case Look::Limits:
        return property->isClamped();
    case Look::Locked:
        return property->isLocked();
    }
    return 0;
}

} // namespace

// The start of every row: the memorized values, then a pose held by two
// keys per value (the scene's time lies between them); nothing locked or
// limited.
void startState()
{
    const std::array<OxFloatProperty*, kColumns> values = columns();
    for (int i = 0; i < kColumns; ++i) {
        // Locks, limits and keys may be left over from the row before. They go first, so that they
        // cannot hold back or outvote the values set next.
        values[i]->lock(false);
        values[i]->setIsClamped(false);
        values[i]->deleteAllKeys();
        values[i]->setValue(float(kMemorized[i]));
    }
    // Covers the figure with its bones and morphs, columns 0 to 3. The box is not part of the
    // figure and is memorized separately.
    qobject_cast<OxSkeleton*>(sceneNode("Figure 1"))->memorize();
    OxNodeValues({sceneNode("box")}, OxNodeValues::AllValues).apply(OxNodeValues::Memorize);
    for (int i = 0; i < kColumns; ++i) {
        // Both keys hold the same value, so the pose reads the same between them and the two keys
        // only matter to the rows that count keys.
        values[i]->setValue(0, float(kPosed[i]));
        values[i]->setValue(10 * OX_TICKS_PER_SECOND, float(kPosed[i]));
    }
}

TEST_F(PosingActions, eachActionChangesItsValuesInOneStepThatUndoTakesBack)
{
    const std::array<OxFloatProperty*, kColumns> values = columns();
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.action) + " " + row.note);
        startState();
        if (row.prepare)
            row.prepare();
        // Comes after the preparation, so that the count of 1 below is the action's own step.
        oxUndoStack->clear();
        // Taken with the row's locks or limits already set, since undo has to return to that state
        // and not to the common start.
        const QString before = oxtest::dumpScene(*oxScene);
        const std::unique_ptr<OxAction> action = createAction(QLatin1String(row.action));
        ASSERT_NE(action, nullptr) << "registered";
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        for (int i = 0; i < kColumns; ++i)
            EXPECT_NEAR(look(row.look, values[i]), row.expected[i], 1e-6) << "column " << i;
        // Memorized values are no part of the undoable scene, so these rows have no step to take
        // back.
        if (row.look == Look::Memorized) {
            EXPECT_EQ(oxUndoStack->count(), 0) << "memorizing changes nothing in the scene";
            continue;
        }
        EXPECT_EQ(oxUndoStack->count(), 1);
        // The step carries the action's own text, which is what the user sees as the thing to
        // undo.
        EXPECT_EQ(oxUndoStack->getUndoCaption(), action->text());
        oxUndoStack->undo();
        // The dump covers the whole scene, so a change outside the six columns would show here
        // too.
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    }
}

TEST(SymmetryNames, theOtherSideIsNamedByPrefix)
{
    struct Case {
        const char* name;
        bool leftToRight;
        const char* other;
    };
    // A single "l" or "r" counts as a prefix only in lower case and before a capital: "lHand"
    // qualifies, "lowerBack", "LHand" and a bare "l" do not. Whole words keep their case, so
    // "leftEye" gives "rightEye" and "Left Arm" gives "Right Arm". A name already on the target
    // side, like "rHand" from left to right, gives an empty string.
    const Case cases[] = {
        {"lHand", true, "rHand"},
        {"rHand", false, "lHand"},
        {"rHand", true, ""},
        {"leftEye", true, "rightEye"},
        {"Left Arm", true, "Right Arm"},
        {"RightFoot", false, "LeftFoot"},
        {"lowerBack", true, ""},
        {"LHand", true, ""},
        {"hip", true, ""},
        {"l", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OxSymmetryAction::otherSideName(QLatin1String(c.name), c.leftToRight), QLatin1String(c.other))
            << c.name << (c.leftToRight ? " left to right" : " right to left");
}

namespace {

// Takes the end point through the bone's world transform, so turns and moves of its parents show
// in the result too.
OxVec3 worldEnd(const OxNode* bone)
{
    return bone->getWSTransform() * bone->getEndPoint();
}

// A figure with a chest and two arms of two bones each, mirror images of
// each other; the left hand is the primary selection.
class SymmetryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        figure = new OxSkeleton(QStringLiteral("Figure"));
        auto* chest = new OxBone(QStringLiteral("chest"));
        figure->addNodeChild(chest);
        chest->setEndPoint(OxVec3(0, 4, 0));
        // Side 1 is the left and -1 the right. The left arm runs from x = 1 to 3 and the hand from
        // 3 to 4, all at y = 4, and the right side has the same numbers negated in x.
        for (float side : {1.0f, -1.0f}) {
            const QString prefix = side > 0 ? QStringLiteral("l") : QStringLiteral("r");
            auto* arm = new OxBone(prefix + QStringLiteral("Arm"));
            auto* hand = new OxBone(prefix + QStringLiteral("Hand"));
            chest->addNodeChild(arm);
            arm->addNodeChild(hand);
            OxQuat frame;
            // Turns each bone's y axis along the bone: -90 degrees about z takes it to +x on the
            // left, +90 degrees to -x on the right.
            frame.setValue(OxVec3(0, 0, 1), qDegreesToRadians(-side * 90.0f));
            for (OxNode* bone : {static_cast<OxNode*>(arm), static_cast<OxNode*>(hand)})
                bone->setOrientation(frame);
            arm->setOrigin(OxVec3(side * 1, 4, 0));
            arm->setEndPoint(OxVec3(side * 3, 4, 0));
            hand->setOrigin(OxVec3(side * 3, 4, 0));
            hand->setEndPoint(OxVec3(side * 4, 4, 0));
        }
        oxScene->addNode(figure);
        oxScene->selectOnly(figure->findBone(QStringLiteral("lHand")));
        oxUndoStack->clear();
    }
    void TearDown() override
    {
        oxScene->clear();
        oxUndoStack->clear();
        OxQuestions::reset();
    }
    void pose(const char* bone, float x, float y, float z, float xMove)
    {
        OxNode* node = figure->findBone(QLatin1String(bone));
        node->getXRotControl()->setValue(x);
        node->getYRotControl()->setValue(y);
        node->getZRotControl()->setValue(z);
        node->getXPosControl()->setValue(xMove);
    }
    OxVec3 end(const char* bone) const { return worldEnd(figure->findBone(QLatin1String(bone))); }
    // The mirror plane is x = 0, where the chest stands: (3, 4, 0) becomes (-3, 4, 0).
    static OxVec3 mirrored(const OxVec3& v) { return OxVec3(-v.x, v.y, v.z); }

    OxSkeleton* figure = nullptr;
};

} // namespace

TEST_F(SymmetryTest, eitherSideTakesTheMirrorImageOfTheOtherInOneStep)
{
    const std::unique_ptr<OxAction> action = createAction(QStringLiteral("OxSymmetryAction"));
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    struct Case {
        int choice;
        const char* leading;
        const char* following;
    };
    // Choice 0 copies left to right and choice 1 right to left. Choice 2, used after the loop,
    // cancels.
    for (const Case& c : {Case{0, "l", "r"}, Case{1, "r", "l"}}) {
        SCOPED_TRACE(c.leading);
        // The byte arrays own the joined names, so the pointers from constData() hold for the
        // whole pass.
        const QByteArray arm = QByteArray(c.leading) + "Arm", hand = QByteArray(c.leading) + "Hand";
        // Turns about all three axes plus a shift of 0.5 along x, so a mirror that handled only
        // some of them would miss the end points.
        pose(arm.constData(), 20, -35, 50, 0.5f);
        pose(hand.constData(), -10, 15, 70, 0);
        // The pose set above is thereby not undoable. The undo below takes back the mirroring
        // alone, and the left side is still posed when the second case overwrites it.
        oxUndoStack->clear();
        const QString before = oxtest::dumpScene(*oxScene);
        // The answer has to be queued before the trigger, because the action asks its question
        // while it runs.
        OxQuestions::queueChoice(c.choice);
        action->trigger();
        const QByteArray otherArm = QByteArray(c.following) + "Arm", otherHand = QByteArray(c.following) + "Hand";
        // World positions are compared, not angles. The arm's end shows the arm's turn and shift,
        // and the hand's end adds the hand's own turn.
        oxtest::expectNear(end(otherArm.constData()), mirrored(end(arm.constData())), 1e-4f);
        oxtest::expectNear(end(otherHand.constData()), mirrored(end(hand.constData())), 1e-4f);
        ASSERT_EQ(oxUndoStack->count(), 1);
        oxUndoStack->undo();
        EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());
    }

    oxUndoStack->clear();
    OxQuestions::queueChoice(2);
    action->trigger();
    EXPECT_EQ(oxUndoStack->count(), 0) << "cancelled: nothing changes";
    // An empty queue proves that the question was asked and answered, so the action did not simply
    // do nothing.
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0);
}

TEST_F(PosingActions, moveToFloorRestsTheFigureOrTheSelectedItemOnTheFloor)
{
    const std::unique_ptr<OxAction> action = createAction(QStringLiteral("OxMoveToFloorAction"));
    ASSERT_NE(action, nullptr);
    OxNode* figure = sceneNode("Figure 1");
    OxNode* box = sceneNode("box");
    // Joins the world boxes of the node and all its descendants and returns the lowest y. A
    // figure's root alone would not tell how far its bones reach down.
    auto lowest = [](OxNode* root) {
        OxBox3 box = root->getWSBoundingBox();
        QList<OxNode*> below;
        root->getNodeChildren(below, true);
        for (OxNode* node : qAsConst(below))
            box.extend(node->getWSBoundingBox());
        return box.getMin().y;
    };
    // With a bone primary, the whole figure moves; the selected prop stays.
    figure->getYPosControl()->setValue(7.5f);
    const float boxLow = lowest(box);
    // Makes sure that there is a distance to move, since a figure already on the floor would pass
    // without any action.
    ASSERT_GT(lowest(figure), 1.0f);
    const QString before = oxtest::dumpScene(*oxScene);
    action->trigger();
    EXPECT_NEAR(lowest(figure), 0.0f, 1e-4f);
    // The box is selected as well but must keep its height, because the primary selection decides
    // what moves.
    EXPECT_FLOAT_EQ(lowest(box), boxLow);
    ASSERT_EQ(oxUndoStack->count(), 1);
    oxUndoStack->undo();
    EXPECT_EQ(oxtest::dumpScene(*oxScene).toStdString(), before.toStdString());

    // A prop of its own, below the floor; a locked height stays.
    OxNode* standing = oxtest::addTestFigure(QStringLiteral("Standing"), 50.0f);
    // This time the item has to go up. The same action object is used again and follows the
    // selection as it is when triggered.
    standing->getYPosControl()->setValue(-20.0f);
    oxScene->selectOnly(standing);
    action->trigger();
    EXPECT_NEAR(lowest(standing), 0.0f, 1e-4f);
    standing->getYPosControl()->setValue(-20.0f);
    standing->getYPosControl()->lock();
    // The height is locked at -20, so this trigger must leave it there although the item is below
    // the floor.
    action->trigger();
    EXPECT_FLOAT_EQ(standing->getYPosControl()->getValue(), -20.0f);
}
