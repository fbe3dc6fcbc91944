/*
 * Runs key operations on a control point and compares its keys and current position, written out
 * as one line of text, with the expected line. One table covers adding, removing and evaluating
 * keys, a second one undo and redo. The undo stack is shared by all tests, and key changes are
 * recorded on it only while a hold is open, so a test that needs an undo step opens a hold, makes
 * the changes, accepts it and lets it close before calling undo.
 */
#include "oxcontrolpoint.h"
#include "oxpointkey.h"
#include "oxstrinderlayer.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "strindertest.h"

#include <functional>

namespace {

using oxtest::StrinderTest;

// The keys as "time:x,y" in list order, then "@x,y" for the current position.
QString describe(const OxControlPoint& point)
{
    // A point without keys gives the position alone, such as "@4,4".
    QStringList parts;
    for (const OxPointKey* key : point.getKeys())
        parts << QStringLiteral("%1:%2,%3").arg(key->getTime()).arg(key->getX()).arg(key->getY());
    parts << QStringLiteral("@%1,%2").arg(point.getX()).arg(point.getY());
    return parts.join(QLatin1Char(' '));
}

// Each triple is time, x, y, while the key's constructor takes x, y, time: {40, 6, -2} becomes a
// key at 40 with the position 6,-2. Adding keys this way leaves the point's current position as it
// was.
void addKeys(OxControlPoint& point, std::initializer_list<std::array<float, 3>> keys)
{
    for (const auto& key : keys)
        point.addKey(new OxPointKey(key[1], key[2], OxTime(key[0])));
}

struct KeyTrackCase {
    const char* name;
    std::function<void(OxControlPoint&)> run;
    const char* expected;
};

using KeyTrack = StrinderTest;

TEST_F(KeyTrack, operationsGiveTheTrackAndPosition)
{
    const KeyTrackCase cases[] = {
        {"keys come out in time order",
         [](OxControlPoint& p) {
             addKeys(p, {{30, 3, 3}, {10, 1, 1}, {20, 2, 2}});
         },
         "10:1,1 20:2,2 30:3,3 @0,0"},
        {"a second key at one time replaces the first",
         [](OxControlPoint& p) {
             // addKeyAt stores the current position, so the position is set before each call. The
             // second call finds a key at 50 and takes its place.
             p.setPosition(1, 2);
             p.addKeyAt(50);
             p.setPosition(7, 8);
             p.addKeyAt(50);
         },
         "50:7,8 @7,8"},
        {"between keys the position is interpolated",
         [](OxControlPoint& p) {
             addKeys(p, {{0, 0, 0}, {100, 10, 20}});
             // Time 50 is half of the way from 0 to 100, which gives half of 10 and half of 20.
             p.valueAt(50);
         },
         "0:0,0 100:10,20 @5,10"},
        {"on a key the position is the key's",
         [](OxControlPoint& p) {
             addKeys(p, {{0, 0, 0}, {100, 10, 20}});
             p.valueAt(100);
         },
         "0:0,0 100:10,20 @10,20"},
        {"after the last key nothing moves",
         [](OxControlPoint& p) {
             addKeys(p, {{0, 0, 0}, {100, 10, 20}});
             p.setPosition(4, 4);
             // One past the last key is enough: the point stays at 4,4 and doesn't jump to the
             // last key's 10,20.
             p.valueAt(101);
         },
         "0:0,0 100:10,20 @4,4"},
        {"an empty track moves nothing",
         [](OxControlPoint& p) {
             p.setPosition(4, 4);
             p.valueAt(10);
         },
         "@4,4"},
        {"before the first key the first key holds",
         [](OxControlPoint& p) {
             addKeys(p, {{40, 6, -2}, {80, 10, 20}});
             // Unlike times after the last key, times before the first one do move the point, to
             // the first key's position.
             p.valueAt(-100);
         },
         "40:6,-2 80:10,20 @6,-2"},
        {"before a single key that key holds",
         [](OxControlPoint& p) {
             addKeys(p, {{40, 6, -2}});
             p.valueAt(0);
         },
         "40:6,-2 @6,-2"},
        {"removing in a range takes both ends",
         [](OxControlPoint& p) {
             // The keys at 9 and 21 lie just outside the range and must stay; those at 10 and 20
             // lie on its ends and go.
             addKeys(p, {{9, 0, 0}, {10, 0, 0}, {15, 0, 0}, {20, 0, 0}, {21, 0, 0}});
             p.removeKeysIn(OxTimeRange(10, 20));
         },
         "9:0,0 21:0,0 @0,0"},
        {"removing where no key is does nothing",
         [](OxControlPoint& p) {
             addKeys(p, {{9, 1, 1}});
             p.removeKeyAt(10);
         },
         "9:1,1 @0,0"},
    };
    for (const KeyTrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        OxControlPoint point(0, 0);
        c.run(point);
        EXPECT_EQ(describe(point).toStdString(), c.expected);
    }
}

TEST_F(KeyTrack, keyRangeSpansFirstToLastKey)
{
    OxControlPoint point(0, 0);
    // Without keys the range is 0 to 0.
    EXPECT_EQ(point.keyRange().start, 0);
    EXPECT_EQ(point.keyRange().end, 0);
    addKeys(point, {{40, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(point.keyRange().start, 10);
    EXPECT_EQ(point.keyRange().end, 40);
}

// Each case runs its changes in one undo step, then undoes and redoes it.
struct UndoCase {
    const char* name;
    std::function<void(OxControlPoint&)> before;
    std::function<void(OxControlPoint&)> change;
    // Undo covers the keys but not the current position, which is why a case that moves the point
    // to 2,2 still expects "@2,2" after undo.
    const char* afterUndo;
    const char* afterRedo;
};

TEST_F(KeyTrack, undoAndRedoRestoreTheTrack)
{
    const UndoCase cases[] = {
        {"an insertion", [](OxControlPoint&) {},
         [](OxControlPoint& p) {
             addKeys(p, {{10, 1, 2}});
         },
         "@0,0", "10:1,2 @0,0"},
        {"a replacement (removal, then insertion)",
         [](OxControlPoint& p) {
             addKeys(p, {{10, 1, 2}});
         },
         [](OxControlPoint& p) {
             // A key already sits at 10, so undo has to take out the new one and bring back the
             // old values 1,2.
             addKeys(p, {{10, 5, 6}});
         },
         "10:1,2 @0,0", "10:5,6 @0,0"},
        {"a key added twice at one time", [](OxControlPoint&) {},
         [](OxControlPoint& p) {
             p.setPosition(1, 1);
             p.addKeyAt(30);
             p.setPosition(2, 2);
             p.addKeyAt(30);
         },
         "@2,2", "30:2,2 @2,2"},
        {"a removal in a range",
         [](OxControlPoint& p) {
             addKeys(p, {{10, 1, 1}, {20, 2, 2}, {30, 3, 3}});
         },
         [](OxControlPoint& p) { p.removeKeysIn(OxTimeRange(15, 30)); }, "10:1,1 20:2,2 30:3,3 @0,0", "10:1,1 @0,0"},
    };
    for (const UndoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The stack outlives the cases, so the steps of the previous case, whose point is gone,
        // are dropped first.
        oxUndoStack->clear();
        OxControlPoint point(0, 0);
        // Runs while no hold is open, so the starting keys aren't recorded and undo can't remove
        // them.
        c.before(point);
        {
            // The block closes the hold before undo is called; accept turns the changes made under
            // it into a named step.
            OxUndoStackHold hold;
            c.change(point);
            hold.accept(QStringLiteral("Keys"));
        }
        const int steps = oxUndoStack->count();
        oxUndoStack->undo();
        EXPECT_EQ(describe(point).toStdString(), c.afterUndo);
        oxUndoStack->redo();
        EXPECT_EQ(describe(point).toStdString(), c.afterRedo);
        // Undo and redo themselves record nothing.
        EXPECT_EQ(oxUndoStack->count(), steps);
    }
}

TEST_F(KeyTrack, keysChangeWithoutUndoItemsWhileNoHoldIsOpen)
{
    OxControlPoint point(0, 0);
    addKeys(point, {{10, 1, 1}});
    point.removeKeyAt(10);
    EXPECT_EQ(oxUndoStack->count(), 0);
    EXPECT_FALSE(oxUndoStack->canUndo());
}

// The undo stack can outlive the layer whose keys it recorded. Its items must then do nothing when
// they are undone or redone, while the stack itself still moves through its steps.
TEST_F(KeyTrack, undoAfterTheLayerWasDeletedDoesNothing)
{
    auto* layer = new OxStrinderLayer;
    {
        OxUndoStackHold hold;
        layer->getControlPoint()->setPosition(3, 4);
        layer->getControlPoint()->addKeyAt(10);
        // A second key at the same time adds a replacement to the step, so that it holds
        // insertions as well as removals.
        layer->getControlPoint()->addKeyAt(10);
        layer->getControlPoint()->removeKeysIn(OxTimeRange(0, 100));
        hold.accept(QStringLiteral("Strindering"));
    }
    delete layer;
    ASSERT_TRUE(oxUndoStack->canUndo());
    oxUndoStack->undo();
    oxUndoStack->redo();
    oxUndoStack->undo();
    // After undo, redo and undo the step stands undone, so it can be redone.
    EXPECT_TRUE(oxUndoStack->canRedo());
}

} // namespace
