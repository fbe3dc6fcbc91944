/*
 * Tests the undo stack without a scene, on a plain integer whose set() pushes a record of the old
 * and the new number. Records are kept only while an OxUndoStackHold is open and no
 * OxUndoStackLock is in force, and accepting the outermost hold turns them into one captioned
 * step. Since set() changes the integer whether or not its record is kept, the tests can check
 * value and history separately.
 */
#include "oxapp.h"
#include "oxtestenvironment.h"
#include "oxundoitem.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxundostacklock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A value whose every change through set() is recorded on the undo stack.
struct UndoableValue {
    int value = 0;

    // Refers to its target, so it may be undone or redone only while that value exists. Clearing
    // the stack in SetUp removes steps left over from an earlier test's value.
    struct Change : OxUndoItem {
        Change(UndoableValue& target, int before, int after) : target(target), before(before), after(after) {}
        void undo() override { target.value = before; }
        void redo() override { target.value = after; }
        UndoableValue& target;
        int before, after;
    };

    void set(int newValue)
    {
        // Pushed before the assignment, while `value` is still the old number.
        oxUndoStack->push(new Change(*this, value, newValue));
        value = newValue;
    }
};

class Undo : public ::testing::Test {
protected:
    void SetUp() override { oxUndoStack->clear(); }
    UndoableValue v;
};

} // namespace

TEST_F(Undo, acceptedHoldIsOneStepWithItsCaption)
{
    QSignalSpy captions(oxUndoStack, &OxUndoStack::undoCaptionChanged);
    {
        OxUndoStackHold hold;
        EXPECT_TRUE(oxUndoStack->canPushItems());
        v.set(1);
        v.set(2);
        hold.accept(QStringLiteral("Move Hand"));
    }
    EXPECT_FALSE(oxUndoStack->canPushItems());
    EXPECT_EQ(oxUndoStack->count(), 1);
    ASSERT_FALSE(captions.isEmpty());
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("Move Hand"));

    // The records are 0 to 1 and 1 to 2. Undone last first they lead to 0; in the order they were
    // made they would end at 1.
    oxUndoStack->undo();
    EXPECT_EQ(v.value, 0);
    EXPECT_EQ(oxUndoStack->getRedoCaption(), QStringLiteral("Move Hand"));
    oxUndoStack->redo();
    EXPECT_EQ(v.value, 2);
}

TEST_F(Undo, cancelRevertsDropAndDestroyKeepChangesWithoutAStep)
{
    {
        OxUndoStackHold hold;
        v.set(5);
        hold.cancel();
    }
    EXPECT_EQ(v.value, 0);
    {
        OxUndoStackHold hold;
        v.set(6);
        hold.drop();
    }
    {
        OxUndoStackHold hold;
        v.set(7);
    } // destroyed while open
    EXPECT_EQ(v.value, 7);
    EXPECT_EQ(oxUndoStack->count(), 0);
    EXPECT_FALSE(oxUndoStack->canPushItems());
}

TEST_F(Undo, nestedHoldsJoinTheOuterStepAndInnerCancelRevertsOnlyItsOwn)
{
    OxUndoStackHold outer;
    v.set(1);
    {
        OxUndoStackHold inner;
        v.set(2);
        inner.accept(QStringLiteral("inner"));
    }
    {
        // Goes from 2 to 3 and back to 2. The change to 1 and the accepted inner change to 2 stay
        // with the outer hold.
        OxUndoStackHold inner;
        v.set(3);
        inner.cancel();
    }
    EXPECT_EQ(v.value, 2);
    EXPECT_EQ(oxUndoStack->count(), 0);
    outer.accept(QStringLiteral("outer"));
    EXPECT_EQ(oxUndoStack->count(), 1);
    oxUndoStack->undo();
    EXPECT_EQ(v.value, 0);
}

TEST_F(Undo, newStepClearsRedoAndChangesOutsideHoldsOrUnderLockAreNotRecorded)
{
    for (int i = 1; i <= 2; ++i) {
        OxUndoStackHold hold;
        v.set(i);
        hold.accept(QStringLiteral("step %1").arg(i));
    }
    // Leaves step 2 waiting for redo, where the next accepted step has to replace it: the count
    // stays 2, with step 1 and step 9.
    oxUndoStack->undo();
    {
        OxUndoStackHold hold;
        v.set(9);
        hold.accept(QStringLiteral("step 9"));
    }
    EXPECT_FALSE(oxUndoStack->canRedo());
    EXPECT_EQ(oxUndoStack->count(), 2);

    v.set(10); // no hold open
    {
        OxUndoStackHold hold;
        // Declared after the hold and so destroyed before it; accept() is called while the lock is
        // still in force and finds nothing to make a step of.
        OxUndoStackLock lock;
        EXPECT_FALSE(oxUndoStack->canPushItems());
        v.set(11);
        hold.accept(QStringLiteral("locked"));
    }
    EXPECT_EQ(oxUndoStack->count(), 2);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("step 9"));
}
