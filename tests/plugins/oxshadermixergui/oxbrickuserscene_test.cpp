// The brick-user scene: where bricks enter and leave the canvas, the undo
// steps of deletions, the canvas menu, stacking, the pointer rules, the
// rubber band and catalogue drops.
#include "brickwidgettest.h"
#include "oxapp.h"
#include "oxbrickfactory.h"
#include "oxbrickframe.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickmaterial.h"
#include "oxbrickparammime.h"
#include "oxbrickuserscene.h"
#include "oxitemmodelreader.h"
#include "oxundostack.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QPainterPath>
#include <QStandardItemModel>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A material's bricks on a canvas with its view; no dock window.
struct SceneFixture {
    SceneFixture()
    {
        // Has to run before sceneCatalogueDrag(), which looks the test classes up by name.
        oxtest::registerBrickWidgetTestClasses();
        // The stack is shared between tests, and captions and counts are checked against it.
        oxUndoStack->clear();
    }
    // Takes the position by value, so the clamped point that insertBrick() writes back is lost
    // here; callers read the item's position instead.
    OxWidgetTestBrick* insert(QPointF pos)
    {
        auto* brick = new OxWidgetTestBrick;
        scene.insertBrick(brick, pos);
        return brick;
    }
    OxBrickMaterial material;
    QGraphicsView view;
    // Declared last and so destroyed first, while the material and the view it points to still
    // exist.
    OxBrickUserScene scene{&material, &view, nullptr};
};

int sceneBrickItemCount(const QGraphicsScene& scene)
{
    int count = 0;
    // Picks brick items by type, because scene.items() also returns child items and the rubber
    // band.
    for (QGraphicsItem* item : scene.items())
        count += dynamic_cast<OxBrickGraphicsItem*>(item) ? 1 : 0;
    return count;
}

QPointF sceneStoredPos(OxShaderBrick* brick)
{
    const QVariantMap& settings = brick->getBrickSettings();
    // A missing key reads as 0. Expected positions are never below 10, so a position that was not
    // stored cannot pass for a right one.
    return {settings.value("PosX").toDouble(), settings.value("PosY").toDouble()};
}

void sceneSendMouse(QGraphicsScene& scene, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event goes straight to the scene and not through the view, so positions are scene
    // coordinates and no view mapping is involved.
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setButton(button);
    // buttons() names what is held after the event: nothing once the button is released, the
    // button itself on a press.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setModifiers(modifiers);
    QApplication::sendEvent(&scene, &event);
}

// The entries of the popup a context-menu request opens, or "none".
QStringList sceneContextMenuEntries(QGraphicsScene& scene, QPointF pos)
{
    QStringList entries{"none"};
    // The timer is queued first because a menu with its own event loop would block sendEvent()
    // below until something closes it.
    QTimer::singleShot(0, [&entries] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            entries.clear();
            for (QAction* action : menu->actions())
                entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
            menu->close();
        }
    });
    QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
    event.setScenePos(pos);
    QApplication::sendEvent(&scene, &event);
    // Runs the timer when no menu opened, before the list it refers to goes out of scope.
    QApplication::processEvents();
    return entries;
}

QGraphicsPathItem* sceneFollowPath(const QGraphicsScene& scene)
{
    for (QGraphicsItem* item : scene.items())
        if (auto* path = dynamic_cast<QGraphicsPathItem*>(item))
            if (path->zValue() == 25)
                return path;
    return nullptr;
}

// Catalogue drag data of one row per class name (unknown names give a row without a class).
std::unique_ptr<QMimeData> sceneCatalogueDrag(const QStringList& classNames)
{
    // mimeData() serialises the values of each row, and a custom type can only be written once its
    // stream operators are registered.
    OxBrickFactory::registerMetaType();
    QStandardItemModel model;
    QModelIndexList rows;
    for (const QString& name : classNames) {
        auto* item = new QStandardItem(name);
        // The drag carries the factory under UserRole next to the visible name; the name alone
        // does not make a row a brick.
        item->setData(QVariant::fromValue(OxBrickFactory(oxApp->findClassFactory(name))), Qt::UserRole);
        model.appendRow(item);
        rows << item->index();
    }
    // The caller owns the returned data. With no rows Qt returns null, so the "no rows" case sends
    // events without any drag data.
    return std::unique_ptr<QMimeData>(model.mimeData(rows));
}

bool sceneSendDrag(QGraphicsScene& scene, QEvent::Type type, const QMimeData* data, QPointF pos)
{
    QGraphicsSceneDragDropEvent event(type);
    event.setMimeData(data);
    event.setScenePos(pos);
    event.setPossibleActions(Qt::CopyAction);
    event.setProposedAction(Qt::CopyAction);
    // Events start out accepted, so without this the result would be true even when the scene
    // ignored the drag.
    event.ignore();
    QApplication::sendEvent(&scene, &event);
    return event.isAccepted();
}

} // namespace

TEST(BrickUserScene, insertsBricksAtClampedPositionsAndStoresThem)
{
    struct Case {
        const char* name;
        QPointF asked;
        QPointF clamped;
        QPointF placed;
    };
    // Each coordinate is raised to at least 10 on its own: (-40, 3) becomes (10, 10), while (200,
    // -1) keeps its 200. Only the placed item loses fractions; the caller's point stays at (120.7,
    // 30.2) while the item sits at (120, 30).
    const QList<Case> cases = {
        {"left of and above the canvas", {-40, 3}, {10, 10}, {10, 10}},
        {"above only", {200, -1}, {200, 10}, {200, 10}},
        {"inside, fractions truncated", {120.7, 30.2}, {120.7, 30.2}, {120, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        QPointF pos = c.asked;
        auto* brick = new OxWidgetTestBrick;
        f.scene.insertBrick(brick, pos);
        // insertBrick() takes the point by reference and hands the clamped one back.
        EXPECT_EQ(pos, c.clamped);
        OxBrickGraphicsItem* item = f.scene.findBrick(uint(brick->getBrickID()));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->pos(), c.placed);
        EXPECT_EQ(sceneStoredPos(brick), c.placed);
    }
}

TEST(BrickUserScene, placesBricksFromTheirSettings)
{
    SceneFixture f;
    auto* brick = new OxWidgetTestBrick;
    // The stored position falls under the same limit of 10 as an inserted one. The size has no
    // usable width, and then the height of 300 is not used either: the frame keeps its layout
    // size.
    brick->getBrickSettings() = {{"PosX", -40.0f}, {"PosY", 3.0f}, {"Width", 0}, {"Height", 300}};
    OxWidgetTestBrick layoutBrick;
    // The expected size is measured on a second brick of the same class in a temporary item, so
    // the test does not depend on fonts or style.
    const QSize layoutSize = OxBrickGraphicsItem(&layoutBrick, nullptr).getFrame()->size();
    f.scene.addBrickFromSettings(brick);
    OxBrickGraphicsItem* item = f.scene.findBrick(uint(brick->getBrickID()));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->pos(), QPointF(10, 10));
    EXPECT_EQ(item->getFrame()->size(), layoutSize);
}

TEST(BrickUserScene, givesEveryBrickOneItem)
{
    SceneFixture f;
    OxWidgetTestBrick* first = f.insert({20, 20});
    EXPECT_EQ(sceneBrickItemCount(f.scene), 1) << "brickAdded during the insertion";
    auto* added = new OxWidgetTestBrick;
    // Added to the material and not through the scene, so its item can only come from the scene
    // following the material.
    f.material.addBrick(added);
    EXPECT_TRUE(f.scene.findBrick(uint(added->getBrickID())));
    // Goes over bricks that already have items and must not give them a second one.
    f.scene.updateBricks();
    EXPECT_EQ(sceneBrickItemCount(f.scene), 2);

    QPointF pos(50, 50);
    f.scene.insertBrick(first, pos); // a brick already shown
    EXPECT_EQ(sceneBrickItemCount(f.scene), 2);
}

TEST(BrickUserScene, rekeysAnItemWhenItsBrickIdChanges)
{
    SceneFixture f;
    OxWidgetTestBrick* brick = f.insert({20, 20});
    const uint oldId = uint(brick->getBrickID());
    OxBrickGraphicsItem* item = f.scene.findBrick(oldId);
    brick->setBrickID(40);
    // The same item is found under the new id, so it was moved to the new key and not built again.
    EXPECT_EQ(f.scene.findBrick(40), item);
    EXPECT_EQ(f.scene.findBrick(oldId), nullptr);
}

TEST(BrickUserScene, deletesSelectedBricksAsOneStepAndUndoes)
{
    SceneFixture f;
    QList<QPair<int, QPointF>> before;
    for (int i = 0; i < 3; ++i) {
        OxWidgetTestBrick* brick = f.insert({30.0 + 100 * i, 40});
        f.scene.findBrick(uint(brick->getBrickID()))->setSelected(true);
        // Ids and positions are noted as values, to be compared with whatever the undo brings
        // back; the bricks stand at x 30, 130 and 230.
        before << qMakePair(brick->getBrickID(), QPointF(30.0 + 100 * i, 40));
    }
    // Taken after the insertions, so the check below counts just what the deletion adds.
    const int steps = oxUndoStack->count();
    // Called by name through the meta-object, so a renamed slot still compiles but fails at run
    // time, when nothing gets deleted.
    QMetaObject::invokeMethod(&f.scene, "deleteSelected");
    // Items may go through deferred deletion, which needs delivering by hand as no event loop
    // runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Three bricks make one step, so the single undo below has to bring back all of them.
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), "Delete Bricks");
    EXPECT_TRUE(f.material.getBricks().isEmpty());
    EXPECT_EQ(sceneBrickItemCount(f.scene), 0);

    oxUndoStack->undo();
    ASSERT_EQ(f.material.getBricks().size(), 3);
    for (const auto& entry : before) {
        OxBrickGraphicsItem* item = f.scene.findBrick(uint(entry.first));
        ASSERT_TRUE(item) << entry.first;
        EXPECT_EQ(item->getBrick()->getBrickID(), entry.first);
        EXPECT_EQ(item->pos(), entry.second);
    }
    oxUndoStack->redo();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.material.getBricks().isEmpty());
}

TEST(BrickUserScene, closingABrickRemovesItAsOneStep)
{
    SceneFixture f;
    OxWidgetTestBrick* brick = f.insert({20, 20});
    // Emitting the frame's signal takes the place of a click on its close button.
    emit f.scene.findBrick(uint(brick->getBrickID()))->getFrame()->closeClicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.material.getBricks().isEmpty());
    // This way out has its own caption, unlike the "Delete Bricks" of deleteSelected.
    EXPECT_EQ(oxUndoStack->getUndoCaption(), "Brick delete...");
}

TEST(BrickUserScene, showsTheCanvasMenuOnEmptyCanvasOnly)
{
    SceneFixture f;
    f.insert({100, 100});
    // The point (600, 600) is clear of the brick placed at (100, 100), while (105, 105) below lies
    // on it, where the canvas entries must not appear.
    EXPECT_EQ(sceneContextMenuEntries(f.scene, {600, 600}), QStringList({"Group", "-", "To Front", "To Back", "-", "Delete"}));
    EXPECT_FALSE(sceneContextMenuEntries(f.scene, {105, 105}).contains("To Front"));
}

TEST(BrickUserScene, stacksSelectedBricksAboveOrBelowTheRest)
{
    struct Case {
        const char* slot;
        qreal selected;
        qreal other;
    };
    // With two bricks the heights are 8 and 9: toFront gives the selected one 9, toBack gives it 8
    // and lifts the other to 9. Both stay below the rubber band at 25.
    for (const Case& c : {Case{"toFront", 9, 8}, Case{"toBack", 8, 9}}) {
        SCOPED_TRACE(c.slot);
        SceneFixture f;
        OxBrickGraphicsItem* chosen = f.scene.findBrick(uint(f.insert({20, 20})->getBrickID()));
        OxBrickGraphicsItem* other = f.scene.findBrick(uint(f.insert({300, 20})->getBrickID()));
        chosen->setSelected(true);
        QMetaObject::invokeMethod(&f.scene, c.slot);
        EXPECT_EQ(chosen->zValue(), c.selected);
        EXPECT_EQ(other->zValue(), c.other);
    }
}

TEST(BrickUserScene, controlDragScrollsUntilTheRelease)
{
    SceneFixture f;
    // Set by hand so that the press has a mode to leave and the release one to return to.
    f.view.setDragMode(QGraphicsView::RubberBandDrag);
    // The fixture holds no bricks, so the press lands on empty canvas.
    sceneSendMouse(f.scene, QEvent::GraphicsSceneMousePress, {500, 500}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(f.view.dragMode(), QGraphicsView::ScrollHandDrag);
    sceneSendMouse(f.scene, QEvent::GraphicsSceneMouseRelease, {520, 510}, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(f.view.dragMode(), QGraphicsView::RubberBandDrag);
}

TEST(BrickUserScene, leavesConnectModeOnAPlainOrShiftClick)
{
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        SceneFixture f;
        // No start parameter is given, just a start point; that is enough to enter the mode and
        // show the band.
        f.scene.setConnectMode(true, nullptr, {50, 50}, true);
        ASSERT_TRUE(f.scene.isConnectMode());
        sceneSendMouse(f.scene, QEvent::GraphicsSceneMousePress, {500, 500}, Qt::LeftButton, modifiers);
        EXPECT_FALSE(f.scene.isConnectMode());
        // The band is hidden and not removed, which is why it can still be found here.
        EXPECT_FALSE(sceneFollowPath(f.scene)->isVisible());
    }
}

TEST(BrickUserScene, runsTheRubberBandFromOutputToInput)
{
    struct Case {
        bool rightToLeft;
        bool startIsOutput;
        bool fromPointer;
    };
    // The curve starts at the pointer exactly when both flags are equal. Left to right, a drag
    // from an output runs from the start to the pointer; right to left, the same drag runs from
    // the pointer to the start.
    const QList<Case> cases = {{true, true, true}, {true, false, false}, {false, false, true}, {false, true, false}};
    const QPointF start(100, 100), pointer(300, 220);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("right-to-left %1, from output %2").arg(c.rightToLeft).arg(c.startIsOutput).toStdString());
        SceneFixture f;
        f.scene.setIsRightToLeft(c.rightToLeft);
        f.scene.setConnectMode(true, nullptr, start, c.startIsOutput);
        // Sent without a button: in connect mode the band follows the bare pointer.
        sceneSendMouse(f.scene, QEvent::GraphicsSceneMouseMove, pointer, Qt::NoButton);
        QGraphicsPathItem* band = sceneFollowPath(f.scene);
        ASSERT_TRUE(band);
        EXPECT_TRUE(band->isVisible());
        const QPainterPath path = band->path();
        EXPECT_EQ(QPointF(path.elementAt(0)), c.fromPointer ? pointer : start);
        // The last element of a cubic path is its end point; those before it are control points.
        EXPECT_EQ(QPointF(path.elementAt(path.elementCount() - 1)), c.fromPointer ? start : pointer);
    }
}

TEST(BrickUserScene, bendsConnectionCurvesHalfTheDistanceSideways)
{
    struct Case {
        QPointF from;
        QPointF to;
        qreal half;
    };
    // The bend is half the straight distance: (0, 0) to (30, 40) is 50 long and gives 25, a level
    // run of 60 gives 30, and equal points give 0.
    const QList<Case> cases = {{{0, 0}, {30, 40}, 25}, {{100, 50}, {40, 50}, 30}, {{10.9, 10.2}, {10.9, 10.2}, 0}};
    for (const Case& c : cases) {
        QPainterPath path;
        // The target comes first and the origin second, the reverse of the order in the table.
        OxBrickUserScene::makeConnectionCurve(path, c.to, c.from);
        // A start point and one cubic segment: the move, two control points and the end.
        ASSERT_EQ(path.elementCount(), 4);
        // The start and both control points use whole coordinates, while the end stays exact. For
        // (10.9, 10.2) the first three elements are at (10, 10) and the last at (10.9, 10.2).
        const QPointF f(int(c.from.x()), int(c.from.y())), t(int(c.to.x()), int(c.to.y()));
        EXPECT_EQ(QPointF(path.elementAt(0)), f);
        EXPECT_EQ(QPointF(path.elementAt(1)), f + QPointF(c.half, 0));
        EXPECT_EQ(QPointF(path.elementAt(2)), t - QPointF(c.half, 0));
        EXPECT_EQ(QPointF(path.elementAt(3)), c.to);
    }
}

TEST(BrickUserScene, insertsTheFirstDroppedBrickClass)
{
    struct Case {
        const char* name;
        QStringList rows;
        bool accepted;
    };
    // Rows without a known class are skipped, so the second case still finds its brick. The third
    // names a class that is not a brick, and the fourth has no drag data at all.
    const QList<Case> cases = {
        {"a brick class", {"OxWidgetTestBrick"}, true},
        {"unknown class first", {"NoSuchClass", "OxWidgetTestBrick"}, true},
        {"a class that is no brick", {"OxWidgetTestNotAnAction"}, false},
        {"no rows", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFixture f;
        const std::unique_ptr<QMimeData> data = sceneCatalogueDrag(c.rows);
        sceneSendDrag(f.scene, QEvent::GraphicsSceneDragEnter, data.get(), {-5, 60});
        EXPECT_EQ(sceneSendDrag(f.scene, QEvent::GraphicsSceneDragMove, data.get(), {-5, 60}), c.accepted);
        // Sent even when the move was refused, so the drop itself has to turn the data down.
        sceneSendDrag(f.scene, QEvent::GraphicsSceneDrop, data.get(), {-5, 60});
        const QList<OxShaderBrick*> bricks = f.material.getBricks().values();
        ASSERT_EQ(bricks.size(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_TRUE(qobject_cast<OxWidgetTestBrick*>(bricks.first()));
            // A drop obeys the same limit as an insertion: x goes from -5 to 10, and y stays at
            // 60.
            EXPECT_EQ(f.scene.findBrick(uint(bricks.first()->getBrickID()))->pos(), QPointF(10, 60));
        }
    }
}

TEST(BrickUserScene, takesNothingFromForeignDragData)
{
    // The fuzz seeds name classes this process does not know, or none.
    const QDir seeds(BRICKSCENE_FUZZ_SEEDS);
    // Lists files only, so the "hostile" folder below this one is left to the next test.
    const QStringList files = seeds.entryList(QDir::Files);
    // A wrong path would give an empty list, and the loop would then pass without testing
    // anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(seeds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_FALSE(bytes.isEmpty());
        QMimeData data;
        // The first byte of a seed selects the formats and the rest is the payload: bit 0 offers
        // it as a catalogue, bit 1 as a brick parameter, and a value of 3 as both.
        if (bytes[0] & 1) {
            data.setData(OxItemModelReader().mimeTypes().value(0), bytes.mid(1));
            // Shows first that the seed decodes into a row holding a factory. The empty material
            // at the end is then due to what the row names and not to unreadable data.
            OxItemModelReader reader;
            reader.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex());
            ASSERT_GT(reader.rowCount(), 0);
            EXPECT_EQ(reader.data(reader.index(0, 0), Qt::UserRole).userType(), qMetaTypeId<OxBrickFactory>());
        }
        if (bytes[0] & 2)
            data.setData(OxBrickParamMime::s_mimeType, bytes.mid(1));
        SceneFixture f;
        // All three events are sent whatever the earlier ones answered, so each handler meets the
        // data.
        for (QEvent::Type type : {QEvent::GraphicsSceneDragEnter, QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop})
            sceneSendDrag(f.scene, type, &data, {40, 40});
        EXPECT_TRUE(f.material.getBricks().isEmpty());
    }
}

TEST(BrickUserScene, refusesForgedCataloguesWhole)
{
    // Known brick classes in rows Qt's own decoding would place out of
    // bounds, or values whose forged counts it would trust.
    oxtest::registerBrickWidgetTestClasses();
    const QDir hostile(QStringLiteral(BRICKSCENE_FUZZ_SEEDS "/hostile"));
    const QStringList files = hostile.entryList(QDir::Files);
    // Keeps the test from passing on a missing or thinned-out folder.
    ASSERT_GE(files.size(), 4);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(hostile.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QMimeData data;
        // These files start with the same selector byte; it is cut off unread, as all of them are
        // offered as catalogues.
        data.setData(OxItemModelReader().mimeTypes().value(0), file.readAll().mid(1));
        OxItemModelReader reader;
        EXPECT_FALSE(reader.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));
        // The refusal is for the whole catalogue: rows decoded before the bad one must not stay
        // behind in the reader.
        EXPECT_EQ(reader.rowCount(), 0);
        SceneFixture f;
        // The drop comes without an enter or a move before it, so it cannot lean on a check made
        // in those.
        sceneSendDrag(f.scene, QEvent::GraphicsSceneDrop, &data, {40, 40});
        EXPECT_TRUE(f.material.getBricks().isEmpty());
    }
}
