// Laying a network out on the canvas (arranging in columns, the horizontal
// flip and the orientation switch) and grouping bricks with its undo step.
#include "brickcanvasfixture.h"
#include "brickwidgettest.h"
#include "oxbrickframe.h"
#include "oxbrickgraphicsitem.h"
#include "oxbrickgroup.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxbrickuserscene.h"
#include "oxundostack.h"

#include <QApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A surface root for the material's first brick set.
class ArrangeRootBrick : public OxWidgetTestBrick {
public:
    // Replaces the 0 of the base class; the layout test relies on this brick being taken as the
    // root of brick set 0.
    int type() const override { return OxBrickSet::Surface; }
};

// A material that refuses group bricks.
class ArrangeNoGroupMaterial : public OxBrickMaterial {
public:
    bool acceptsBrick(OxShaderBrick* brick) const override
    {
        // Group bricks are turned away first; other bricks still go through the base class check,
        // so plain inserts work as with the ordinary material.
        return !qobject_cast<OxBrickGroup*>(brick) && OxBrickMaterial::acceptsBrick(brick);
    }
};

// On a canvas wide enough for the arrangements.
template <typename Material> struct ArrangeFixture : oxtest::BrickCanvasFixture<Material> {
    // The flip test measures against this right edge of 5000. The members are reached through
    // this-> because the base class depends on the template parameter.
    ArrangeFixture() { this->view.setSceneRect(0, 0, 5000, 5000); }
    // The item found is used unchecked, so the brick must be on the canvas at the time of the
    // call.
    OxBrickFrame* frame(OxShaderBrick* brick) const { return this->scene->findBrick(uint(brick->getBrickID()))->getFrame(); }
    void select(const QList<OxShaderBrick*>& bricks)
    {
        // Clearing first makes the selection exactly the given bricks, whatever an earlier step
        // left selected.
        this->scene->clearSelection();
        for (OxShaderBrick* brick : bricks)
            this->scene->findBrick(uint(brick->getBrickID()))->setSelected(true);
    }
    // Calls the slot by its name, without the menu. The scene lives in the calling thread, so the
    // slot has run when this returns.
    void group() { QMetaObject::invokeMethod(this->scene.get(), "toGroup"); }
};

// A root fed by two childless bricks, sized as in the layout's worked example.
struct ArrangeNetwork : ArrangeFixture<OxBrickMaterial> {
    ArrangeNetwork()
    {
        // The start places are scattered on purpose, so the expected columns can only come from
        // arranging. The input index gives the order of the children: first on input 0 is stacked
        // above second on input 1.
        root = insert<ArrangeRootBrick>({900, 900}, 2);
        first = insert({40, 600}, 0);
        second = insert({700, 30}, 0);
        link(root, 0, first);
        link(root, 1, second);
        material.prepareForEditing();
        // Fixed sizes keep the expected coordinates independent of font and style.
        frame(root)->setFixedSize(200, 100);
        frame(first)->setFixedSize(120, 80);
        frame(second)->setFixedSize(120, 80);
    }
    OxShaderBrick* root = nullptr;
    OxShaderBrick* first = nullptr;
    OxShaderBrick* second = nullptr;
};

QPoint arrangeStoredPos(OxShaderBrick* brick)
{
    // A missing key reads as 0. The tests also require x to be at least 10, so a place that was
    // not stored cannot pass by chance.
    const QVariantMap& settings = brick->getBrickSettings();
    return {settings.value("PosX").toInt(), settings.value("PosY").toInt()};
}

} // namespace

TEST(BrickArrange, rootsTakeTheFirstColumnAndChildrenStackToTheirRight)
{
    ArrangeNetwork f;
    ASSERT_EQ(f.material.getBrickSet(0)->getRoot(), f.root);
    f.scene->autoArrange();
    // The root's right edge is 10 + 200 = 210 and the children start 100 further, at 310. The
    // second child is at 148 + 80 + 20 = 248: the height of the first plus a gap of 20.
    EXPECT_EQ(f.frame(f.root)->pos(), QPoint(10, 148));
    EXPECT_EQ(f.frame(f.first)->pos(), QPoint(310, 148));
    EXPECT_EQ(f.frame(f.second)->pos(), QPoint(310, 248));

    int yMax = 148;
    // yMax goes in as the top of the column and comes back as the next free y: 148 + 2 * (80 + 20)
    // = 348.
    f.scene->arrangeChildren(f.root, 310, 148, yMax);
    EXPECT_EQ(yMax, 348);
}

TEST(BrickArrange, leftToRightNetworkEndsMirroredWithStoredPlaces)
{
    ArrangeNetwork f;
    f.scene->setIsRightToLeft(false);
    f.scene->autoArrange();
    // With left-to-right flow the feeding bricks stand left of the brick they feed, so the root
    // ends up in the rightmost column.
    EXPECT_GT(f.frame(f.root)->x(), f.frame(f.first)->x());
    EXPECT_EQ(f.frame(f.first)->x(), f.frame(f.second)->x());
    for (OxShaderBrick* brick : {f.root, f.first, f.second}) {
        EXPECT_GE(f.frame(brick)->x(), 10);
        // The mirrored place must reach the brick's settings as well as its frame; otherwise the
        // brick would come back at its place from before the mirroring.
        EXPECT_EQ(arrangeStoredPos(brick), f.frame(brick)->pos());
    }
}

TEST(BrickArrange, flipToTheRightKeepsEveryBrickOnTheCanvas)
{
    ArrangeNetwork f;
    f.scene->autoArrange();
    f.scene->flipBricksAboutCenter();
    // Mirrored, the children's column comes before the root's, at the far side.
    EXPECT_LT(f.frame(f.first)->x(), f.frame(f.root)->x());
    // Checks the right edge, not just x, since a 200 wide root could start on the canvas and still
    // stick out of it.
    EXPECT_LE(f.frame(f.root)->x() + f.frame(f.root)->width(), 5000);
    for (OxShaderBrick* brick : {f.root, f.first, f.second}) {
        EXPECT_GE(f.frame(brick)->x(), 10);
        EXPECT_EQ(arrangeStoredPos(brick), f.frame(brick)->pos());
    }
}

TEST(BrickArrange, orientationSwitchMovesNoBrick)
{
    ArrangeNetwork f;
    const QPoint rootPos = f.frame(f.root)->pos();
    const QPoint firstPos = f.frame(f.first)->pos();
    // Setting both values makes at least one call a real change, whichever orientation the scene
    // started with.
    f.scene->setIsRightToLeft(true);
    f.scene->setIsRightToLeft(false);
    EXPECT_FALSE(f.scene->isRightToLeft());
    // The item of each brick has an orientation flag of its own, which must follow the scene's.
    EXPECT_FALSE(f.scene->findBrick(uint(f.root->getBrickID()))->isRightToLeft());
    EXPECT_EQ(f.frame(f.root)->pos(), rootPos);
    EXPECT_EQ(f.frame(f.first)->pos(), firstPos);
}

namespace {

// A → B → C on a canvas; A and B are the ones grouped.
struct GroupChain : ArrangeFixture<OxBrickMaterial> {
    GroupChain()
    {
        a = chain({20, 20});
        b = chain({300, 20});
        c = chain({600, 20});
        // The arguments are the fed brick, its input index and the feeding brick, so this makes A
        // feed B.
        link(b, 0, a);
        link(c, 0, b);
        // Ids are noted while the bricks are still in the material, since after grouping the tests
        // look for them by id to show that they are gone.
        idA = uint(a->getBrickID());
        idB = uint(b->getBrickID());
    }
    // Opens the canvas menu at pos and chooses "Group" in it.
    void groupFromMenu(QPointF pos)
    {
        // Queued before the event is sent, so that it fires while the menu is open and waiting for
        // a choice.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Group"))
                    action->trigger();
            // Closes the menu even when it had no "Group" entry, so the test goes on to fail at
            // its missing group instead of waiting.
            menu->close();
        });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        // The scene position also decides where the new group is placed.
        event.setScenePos(pos);
        QApplication::sendEvent(scene.get(), &event);
        settle();
    }
    OxBrickGroup* groupBrick() const
    {
        for (OxShaderBrick* brick : material.getBricks())
            if (auto* group = qobject_cast<OxBrickGroup*>(brick))
                return group;
        return nullptr;
    }
    OxWidgetTestChainBrick* chain(QPointF pos)
    {
        auto* brick = new OxWidgetTestChainBrick;
        scene->insertBrick(brick, pos);
        settle();
        return brick;
    }
    OxShaderBrick* a = nullptr;
    OxShaderBrick* b = nullptr;
    OxShaderBrick* c = nullptr;
    uint idA = 0;
    uint idB = 0;
};

bool groupHolds(OxBrickGroup* group, OxShaderBrick* brick)
{
    return group->getBricks().values().contains(brick);
}

} // namespace

TEST(BrickGroup, groupHoldsLinkedCopiesThatStillFeedTheRest)
{
    GroupChain f;
    f.select({f.a, f.b});
    f.groupFromMenu({900, 400});

    OxBrickGroup* group = f.groupBrick();
    ASSERT_NE(group, nullptr);
    // Of the three bricks, C stays and the group stands in for A and B.
    EXPECT_EQ(f.material.getBricks().size(), 2);
    EXPECT_EQ(f.material.getBrick(f.idA), nullptr);
    EXPECT_EQ(f.scene->findBrick(f.idB), nullptr);
    ASSERT_EQ(group->getBricks().size(), 2);
    // C was not selected and is still the same object, so the copies are reached backwards from
    // its input: first the copy of B, then from that one's input the copy of A.
    OxBrickParam* cInput = f.c->getParameter(0);
    ASSERT_EQ(cInput->getNumConnections(), 1);
    OxShaderBrick* copyB = cInput->getConnectedParam(0)->getOwnerBrick();
    //(OxShaderBrick* x : group->getBricks()) l << QString::number(quintptr(x),16) + ":" + QString::number(x->getBrickID());
    // return l;}()).join(",")));
    EXPECT_TRUE(groupHolds(group, copyB));
    OxBrickParam* copyBInput = copyB->getParameter(0);
    ASSERT_EQ(copyBInput->getNumConnections(), 1);
    EXPECT_TRUE(groupHolds(group, copyBInput->getConnectedParam(0)->getOwnerBrick()));
    EXPECT_EQ(f.frame(group)->pos(), QPoint(900, 400));
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Group Bricks"));
}

TEST(BrickGroup, oneUndoRestoresTheBricksAndLinksAndRedoGroupsAgain)
{
    GroupChain f;
    f.select({f.a, f.b});
    const int steps = oxUndoStack->count();
    f.group();
    f.settle();
    ASSERT_NE(f.groupBrick(), nullptr);
    // Removing two bricks, adding the group and linking it again must together make one step.
    EXPECT_EQ(oxUndoStack->count(), steps + 1);

    oxUndoStack->undo();
    f.settle();
    EXPECT_EQ(f.groupBrick(), nullptr);
    EXPECT_EQ(f.material.getBricks().size(), 3);
    // Compares pointers: undo has to bring back the very same brick objects, not equal copies. The
    // checks below use f.a and f.b again and depend on this.
    ASSERT_EQ(f.material.getBrick(f.idA), f.a);
    ASSERT_EQ(f.material.getBrick(f.idB), f.b);
    EXPECT_NE(f.scene->findBrick(f.idA), nullptr);
    EXPECT_TRUE(f.b->getParameter(0)->isConnectedTo(f.output(f.a)));
    EXPECT_TRUE(f.c->getParameter(0)->isConnectedTo(f.output(f.b)));
    // A second connection here would mean that the link to the group's copy of B outlived the
    // undo.
    EXPECT_EQ(f.c->getParameter(0)->getNumConnections(), 1);

    oxUndoStack->redo();
    f.settle();
    // Looked up again, because redo need not bring back the same group object.
    OxBrickGroup* group = f.groupBrick();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(f.material.getBrick(f.idA), nullptr);
    ASSERT_EQ(f.c->getParameter(0)->getNumConnections(), 1);
    EXPECT_TRUE(groupHolds(group, f.c->getParameter(0)->getConnectedParam(0)->getOwnerBrick()));
    EXPECT_NE(f.scene->findBrick(uint(group->getBrickID())), nullptr);
}

TEST(BrickGroup, rootsOrNothingSelectedRecordNothing)
{
    ArrangeFixture<OxBrickMaterial> f;
    OxShaderBrick* root = f.insert<ArrangeRootBrick>({20, 20}, 1);
    // The first try has nothing selected, the second only a root; neither may group.
    f.group();
    f.select({root});
    f.group();
    // Compared with 0 itself, so the insert must not have recorded a step either.
    EXPECT_EQ(oxUndoStack->count(), 0);
    EXPECT_EQ(f.material.getBricks().size(), 1);
}

TEST(BrickGroup, refusingUserKeepsEveryBrick)
{
    ArrangeFixture<ArrangeNoGroupMaterial> f;
    OxWidgetTestBrick* a = f.insert({20, 20}, 0);
    OxWidgetTestBrick* b = f.insert({300, 20}, 1);
    f.link(b, 0, a);
    f.select({a, b});
    f.group();
    f.settle();
    // The refusal has to come before anything is taken out: both bricks, their link and the undo
    // stack stay as they were.
    EXPECT_EQ(f.material.getBricks().size(), 2);
    EXPECT_TRUE(b->getParameter(0)->isConnectedTo(f.output(a)));
    EXPECT_EQ(oxUndoStack->count(), 0);
}
