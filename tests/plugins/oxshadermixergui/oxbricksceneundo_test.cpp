// The canvas's undo steps: bricks named by id, the removed brick kept alive
// by its step, connection steps on the brick model, and steps that outlive
// their scene.
#include "brickwidgettest.h"
#include "oxbrickdeleteundoitem.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickuserscene.h"
#include "oxconnectionaddeditem.h"
#include "oxconnectionremoveditem.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxundostacklock.h"

#include <QGraphicsView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Does nothing on undo and redo and leaves size() alone, so the "base" row of the size test reads
// what a scene step reports by itself.
class SceneUndoTestItem : public OxBrickSceneUndoItem {
public:
    using OxBrickSceneUndoItem::OxBrickSceneUndoItem;
    void undo() override {}
    void redo() override {}
};

// Two bricks of a material, the output of `from` linked to the input of `to`.
struct SceneUndoFixture {
    SceneUndoFixture()
    {
        oxtest::registerBrickWidgetTestClasses();
        // The stack is shared by all tests and outlives each fixture, so steps left by an earlier
        // test would otherwise be undone or counted here.
        oxUndoStack->clear();
        from->addOutParameter(1, "out", "Out", false);
        to->addDefaultInParameter(1, "in", "In", "0");
        // insertBrick writes the clamped position back into its argument, so the point needs a
        // variable of its own.
        QPointF pos(20, 20);
        scene->insertBrick(from, pos);
        pos = QPointF(300, 20);
        scene->insertBrick(to, pos);
        // The link is made on the input's side, which is why linked() counts the connections of
        // `to` and not those of `from`.
        to->getParameter(0)->addConnection(from->getParameter(0));
    }
    bool linked() const { return to->getParameter(0)->getNumConnections() == 1; }
    uint toId() const { return uint(to->getBrickID()); }
    uint fromId() const { return uint(from->getBrickID()); }
    // Pushes the item in a step of its own; false when the stack refused it.
    bool record(OxBrickSceneUndoItem* item)
    {
        // The stack refuses a push while no hold is open, so the hold has to exist before the item
        // is offered.
        OxUndoStackHold hold;
        const bool pushed = oxUndoStack->push(item);
        // Only an item the stack has kept may be registered: the scene touches its registered
        // items when it is destroyed.
        if (pushed)
            scene->registerUndoItem(item);
        hold.accept("Test step");
        return pushed;
    }

    OxBrickMaterial material;
    QGraphicsView view;
    // Held by pointer so that a test can destroy the scene while the material, the bricks and the
    // undo steps live on. It is declared after the material and the view, so it also goes first at
    // teardown.
    std::unique_ptr<OxBrickUserScene> scene = std::make_unique<OxBrickUserScene>(&material, &view, nullptr);
    OxWidgetTestBrick* from = new OxWidgetTestBrick;
    OxWidgetTestBrick* to = new OxWidgetTestBrick;
};

} // namespace

TEST(BrickSceneUndo, reportsTheSizeOfEachKind)
{
    SceneUndoFixture f;
    auto* brick = new OxWidgetTestBrick;
    struct Case {
        const char* name;
        std::unique_ptr<OxUndoItem> item;
        int size;
    };
    Case cases[] = {
        {"base", std::make_unique<SceneUndoTestItem>(f.scene.get()), 4},
        {"delete", std::make_unique<OxBrickDeleteUndoItem>(brick, f.scene.get()), 12},
        {"connection removed", std::make_unique<OxConnectionRemovedItem>(f.scene.get(), 1, 2, 0, 0), 24},
        {"connection added", std::make_unique<OxConnectionAddedItem>(f.scene.get(), 1, 2, 0, 0), 24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.item->size(), c.size) << c.name;
}

TEST(BrickSceneUndo, connectionStepsRelinkAndUnlinkTheBricks)
{
    struct Case {
        const char* name;
        bool added;
        bool linkedAfterUndo;
    };
    // In the "removed" row undo relinks and redo cuts the link again; in the "added" row undo cuts
    // the link and redo restores it.
    for (const Case& c : {Case{"removed", false, true}, Case{"added", true, false}}) {
        SCOPED_TRACE(c.name);
        SceneUndoFixture f;
        OxBrickSceneUndoItem* item = c.added ? new OxConnectionAddedItem(f.scene.get(), f.toId(), f.fromId(), 0, 0)
                                             : new OxConnectionRemovedItem(f.scene.get(), f.toId(), f.fromId(), 0, 0);
        // A step records a change without making it, so the removal is done by hand here. The
        // added case needs nothing, as the fixture has already linked the bricks.
        if (!c.added)
            f.to->getParameter(0)->removeConnection(f.from->getParameter(0));
        ASSERT_TRUE(f.record(item));
        oxUndoStack->undo();
        EXPECT_EQ(f.linked(), c.linkedAfterUndo);
        oxUndoStack->redo();
        EXPECT_EQ(f.linked(), !c.linkedAfterUndo);
    }
}

TEST(BrickSceneUndo, connectionStepsOnUnknownIdsOrParametersDoNothing)
{
    SceneUndoFixture f;
    // No brick of the fixture has the id 99, and the next step names parameter 7 where the fixture
    // gives each brick one parameter. Both are "added" steps, whose undo would cut the link, so a
    // link that survives two undos shows that neither acted.
    ASSERT_TRUE(f.record(new OxConnectionAddedItem(f.scene.get(), f.toId(), 99, 0, 0)));
    ASSERT_TRUE(f.record(new OxConnectionAddedItem(f.scene.get(), f.toId(), f.fromId(), 7, 0)));
    oxUndoStack->undo();
    oxUndoStack->undo();
    EXPECT_TRUE(f.linked());
}

TEST(BrickSceneUndo, undoBringsADeletedBrickBackWithItsIdAndPlace)
{
    SceneUndoFixture f;
    const uint id = f.toId();
    // Differs from the insertion point (300, 20), so the last check can only pass if the step kept
    // the place the brick had when it was deleted.
    f.scene->findBrick(id)->getFrame()->move(250, 90);
    f.scene->removeBrickItem(f.scene->findBrick(id));
    // No event loop runs in the test, so pending deferred deletions are delivered by hand before
    // the lookups.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.scene->findBrick(id), nullptr);
    EXPECT_EQ(f.material.getBrick(id), nullptr);

    oxUndoStack->undo();
    // Compares pointers: the very same brick returns, not a copy with the same id.
    EXPECT_EQ(f.material.getBrick(id), f.to);
    ASSERT_TRUE(f.scene->findBrick(id));
    EXPECT_EQ(f.scene->findBrick(id)->pos(), QPointF(250, 90));
}

TEST(BrickSceneUndo, stepsOfADestroyedSceneDoNothing)
{
    SceneUndoFixture f;
    f.to->getParameter(0)->removeConnection(f.from->getParameter(0));
    ASSERT_TRUE(f.record(new OxConnectionRemovedItem(f.scene.get(), f.toId(), f.fromId(), 0, 0)));
    f.scene->removeBrickItem(f.scene->findBrick(f.fromId()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Destroys the scene while two steps naming it are still on the stack, the recorded one and
    // the one from the brick's removal; hence the two undos below.
    f.scene.reset();
    oxUndoStack->undo();
    oxUndoStack->undo();
    EXPECT_FALSE(f.linked());
    EXPECT_EQ(f.material.getBricks().size(), 1);
    // Drops the steps while the fixture's material still exists, rather than leaving them on the
    // shared stack.
    oxUndoStack->clear();
}

TEST(BrickSceneUndo, refusedPushesAreNeitherKeptNorRegistered)
{
    SceneUndoFixture f;
    auto* item = new OxConnectionRemovedItem(f.scene.get(), f.toId(), f.fromId(), 0, 0);
    EXPECT_FALSE(oxUndoStack->push(item)) << "no hold is open";
    {
        // While the lock lives, the stack takes no step from the removal. The brick leaves the
        // material all the same, so one brick remains and the count stays at 0.
        OxUndoStackLock lock;
        f.scene->removeBrickItem(f.scene->findBrick(f.fromId()));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(oxUndoStack->count(), 0);
    EXPECT_EQ(f.material.getBricks().size(), 1);
    f.scene.reset(); // would touch the refused items had they been registered
}
