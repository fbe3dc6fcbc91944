/*
 * Exercises the node list that says what cloth collides with, from the property that stores it to
 * the dialog that edits it. The property keeps a list of nodes and a separate everything flag; the
 * tests change both, delete listed nodes, step through the shared undo stack and reload the result
 * from a scene file. The dialog tests build a tree from the scene's nodes, switch its rows and
 * read the choice back. One test joins the two, editing a pair of properties through an accepted
 * dialog, and another checks which actions a reloaded button property will run.
 */
#include "clothtest.h"
#include "drapescene.h"
#include "optactionproperty.h"
#include "optclothaction.h"
#include "optmultinodelistitem.h"
#include "optnodelistedit.h"
#include "optnodelistproperty.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxnode.h"
#include "oxnodelistdlg.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfolder.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "oxwhatsthisaction.h"

#include <QSignalSpy>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using CollisionList = oxtest::ClothTest;

// getNodes gives the nodes in effect, which are all those with geometry while everything is on.
// getStoredNodes gives the bare list, which may be empty at the same time.
QList<OxNode*> nodesOf(const OptNodeListProperty& property)
{
    QList<OxNode*> nodes;
    property.getNodes(nodes);
    return nodes;
}

// Walks the whole tree, bones under a figure included, and stops at the first row with this text.
// Null means either no such row or a row of another item class, so labels within one test should
// be unique.
OptMultiNodeListItem* itemFor(const OxNodeListDlg& dialog, const QString& text)
{
    for (QTreeWidgetItemIterator it(dialog.getListView()); *it; ++it)
        if ((*it)->text(0) == text)
            return dynamic_cast<OptMultiNodeListItem*>(*it);
    return nullptr;
}

TEST_F(CollisionList, aNewListHoldsEveryNodeWithGeometry)
{
    OxNode* box = oxtest::addBox(QStringLiteral("Box"));
    oxtest::addShapelessNode(QStringLiteral("Light"));
    OxNode* ball = oxtest::addSphere(QStringLiteral("Ball"), 1, OxVec3());
    // Built after the nodes, with nothing set: a new property starts with everything on.
    OptNodeListProperty property(QStringLiteral("ClothCollisionObjectProp"));
    EXPECT_TRUE(property.isEverything());
    // The light has no geometry and is left out; the others come in the order they were added.
    EXPECT_EQ(nodesOf(property), (QList<OxNode*>{box, ball}));
    EXPECT_EQ(property.getWidgetClass(), QStringLiteral("OptNodeListPropertyWgt"));
    EXPECT_FALSE(property.isNumeric());
}

TEST_F(CollisionList, aDeletedListedNodeLeavesTheListAndUndoBringsItBack)
{
    OxNode* box = oxtest::addBox(QStringLiteral("Box"));
    OxNode* other = oxtest::addBox(QStringLiteral("Other"));
    OptNodeListProperty property(QStringLiteral("list"));
    // With everything switched off, the stored list alone decides what is in the property.
    property.setEverything(false);
    property.setNodeList({box});
    {
        OxUndoStackHold hold;
        oxScene->deleteNode(other);
        hold.accept(QStringLiteral("Delete"));
    }
    EXPECT_EQ(property.getStoredNodes(), QList<OxNode*>{box}) << "an unlisted node changes nothing";
    // Counted after the first deletion so that the check below measures the second one alone.
    const int steps = oxUndoStack->count();
    {
        OxUndoStackHold hold;
        oxScene->deleteNode(box);
        hold.accept(QStringLiteral("Delete"));
    }
    EXPECT_TRUE(property.getStoredNodes().isEmpty());
    // Deleting the node and taking it off the list share one step; as two steps, a single undo
    // would leave the list and the scene out of line.
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    oxUndoStack->undo();
    // The same pointer is expected, so undo must bring back the node itself and not a copy.
    EXPECT_EQ(property.getStoredNodes(), QList<OxNode*>{box});
    oxUndoStack->redo();
    EXPECT_TRUE(property.getStoredNodes().isEmpty());
}

TEST_F(CollisionList, editsRecordThemselvesAndUndoSwapsBack)
{
    OxNode* a = oxtest::addBox(QStringLiteral("A"));
    OxNode* b = oxtest::addBox(QStringLiteral("B"));
    OptNodeListProperty property(QStringLiteral("list"));
    QSignalSpy about(&property, &OptNodeListProperty::listAboutToChange);
    QSignalSpy changed(&property, &OptNodeListProperty::listChanged);
    {
        OxUndoStackHold hold;
        // Two setters inside one hold make one edit: the spies must see a single pair of signals,
        // and one undo must take back both the list and the flag.
        property.setNodeList({a});
        property.setEverything(false);
        hold.accept(QStringLiteral("Edit"));
    }
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    {
        OxUndoStackHold hold;
        // The flag is already off, so this second step differs from the first in its list alone.
        property.setNodeList({a, b});
        hold.accept(QStringLiteral("Edit"));
    }
    // Goes back from {a, b} to {a}, then to the untouched property with an empty list and
    // everything on; the redos below retrace both steps.
    oxUndoStack->undo();
    EXPECT_EQ(property.getStoredNodes(), QList<OxNode*>{a});
    EXPECT_FALSE(property.isEverything());
    oxUndoStack->undo();
    EXPECT_TRUE(property.getStoredNodes().isEmpty());
    EXPECT_TRUE(property.isEverything());
    oxUndoStack->redo();
    EXPECT_EQ(property.getStoredNodes(), QList<OxNode*>{a});
    EXPECT_FALSE(property.isEverything());
    oxUndoStack->redo();
    EXPECT_EQ(property.getStoredNodes(), (QList<OxNode*>{a, b}));
}

TEST_F(CollisionList, listAndEverythingComeBackFromTheSceneFile)
{
    OxTestFolder folder;
    OxNode* box = oxtest::addBox(QStringLiteral("Box"));
    oxtest::addBox(QStringLiteral("Other"));
    auto* property = new OptNodeListProperty(QStringLiteral("ClothCollisionObjectProp"));
    // The box lists itself, so loading has to resolve a reference to the very node that carries
    // the property.
    property->setNodeList({box});
    property->setEverything(false);
    // Only a property that sits on a node in the scene is written with it.
    box->addProperty(property);
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("list.kys")));
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(folder.filePath("list.kys")), OxScene::Ok) << oxScene->getLastError().toStdString();
    // Clearing the scene ended the old box and its property, so both are looked up again and the
    // old pointers must not be used.
    OxNode* loadedBox = oxScene->findNodeByLabel(QStringLiteral("Box"));
    ASSERT_NE(loadedBox, nullptr);
    auto* loaded = qobject_cast<OptNodeListProperty*>(loadedBox->findProperty(QStringLiteral("ClothCollisionObjectProp")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->isEverything());
    // The list must name the loaded box, not the node that existed when the file was saved.
    EXPECT_EQ(loaded->getStoredNodes(), QList<OxNode*>{loadedBox});
}

// A file may name any action: only the cloth plug-in's are run.
TEST_F(CollisionList, anActionPropertyRunsOnlyClothActions)
{
    OxTestFolder folder;
    OxNode* box = oxtest::addBox(QStringLiteral("Box"));
    // The actions live in the (headless) interface's action manager.
    if (!oxApp->getActionMgr())
        oxApp->createInterface();
    ASSERT_NE(oxApp->getActionMgr(), nullptr);
    auto* cloth = new OptClothAction(QStringLiteral("Cloth"));
    oxApp->getActionMgr()->addAction(cloth);
    // An interface that already has this action keeps it; one is added only when the lookup fails,
    // so the name stays unambiguous for the load.
    OxAction* foreign = oxApp->getActionMgr()->findAction(QStringLiteral("OxWhatsThisAction"));
    if (!foreign) {
        foreign = new OxWhatsThisAction;
        oxApp->getActionMgr()->addAction(foreign);
    }
    // The first round uses an action of the cloth plug-in, the second one from elsewhere; both are
    // registered, so a failed lookup cannot explain the different outcome.
    for (QAction* action : {static_cast<QAction*>(cloth), static_cast<QAction*>(foreign)}) {
        SCOPED_TRACE(action->metaObject()->className());
        auto* property = new OptActionProperty;
        property->setName(QStringLiteral("Button"));
        property->setAction(action);
        // In the second round the box comes from the first round's file and still carries its
        // Button, which findProperty could otherwise return in place of the new one.
        box->removeProperty(QStringLiteral("Button"));
        box->addProperty(property);
        ASSERT_TRUE(oxScene->saveScene(folder.filePath("action.kys")));
        oxScene->clear();
        ASSERT_EQ(oxScene->loadScene(folder.filePath("action.kys")), OxScene::Ok);
        // Taken anew because the clear ended the old box; the next round goes on with this one.
        box = oxScene->findNodeByLabel(QStringLiteral("Box"));
        auto* loaded = qobject_cast<OptActionProperty*>(box->findProperty(QStringLiteral("Button")));
        ASSERT_NE(loaded, nullptr);
        // The foreign action is already dropped while loading, so the property holds null before
        // anything is executed.
        EXPECT_EQ(loaded->getAction(), action == cloth ? action : nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        QSignalSpy done(loaded, &OptActionProperty::didAction);
        loaded->execute();
        EXPECT_EQ(triggered.count(), action == cloth ? 1 : 0);
        // didAction comes in both rounds: execute reports that it is done even when there was no
        // action to trigger.
        EXPECT_EQ(done.count(), 1);
    }
}

TEST_F(CollisionList, theDialogKeepsNodesWithShapesAndFiguresClosedAndTristate)
{
    OxSkeleton* figure = oxtest::addFigure(QStringLiteral("Figure"));
    OxNode* box = oxtest::addBox(QStringLiteral("Box"));
    oxtest::addShapelessNode(QStringLiteral("Light"));
    // Opens with the box as the current choice and everything off.
    OxNodeListDlg dialog(nullptr, {box}, false);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("OxNodeDlg"));
    // A node without geometry gets no row, which here shows as null.
    EXPECT_EQ(itemFor(dialog, QStringLiteral("Light")), nullptr);
    OptMultiNodeListItem* figureItem = itemFor(dialog, QStringLiteral("Figure"));
    ASSERT_NE(figureItem, nullptr);
    EXPECT_TRUE(figureItem->isTristate());
    EXPECT_FALSE(figureItem->isExpanded());
    EXPECT_EQ(figureItem->type(), 1001);
    EXPECT_EQ(figureItem->getNode(), figure);
    // Bones have rows of their own below the figure, even while the figure is closed.
    ASSERT_NE(itemFor(dialog, QStringLiteral("Chest")), nullptr);
    EXPECT_TRUE(itemFor(dialog, QStringLiteral("Box"))->isOn());
    // The box is on and the figure's rows are off, so the row above them all shows the mixed
    // state.
    EXPECT_EQ(dialog.getEverythingItem()->state(), OxQ3CheckListItem::NoChange);
    for (const char* name : {"WhatsThis", "AcceptDialog", "CancelDialog", "NodeList"})
        EXPECT_NE(dialog.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    QList<OxNode*> chosen;
    dialog.getChosenNodes(chosen);
    // A mixed row adds nothing to the choice; just the rows that are on count.
    EXPECT_EQ(chosen, QList<OxNode*>{box});
}

TEST_F(CollisionList, everythingTurnsEveryRowOnAndASceneWithoutGeometryShowsOnlyIt)
{
    oxtest::addShapelessNode(QStringLiteral("Light"));
    {
        // The light alone leaves the tree with a single row and no children, and that must not
        // upset the dialog.
        OxNodeListDlg empty(nullptr, {}, false);
        EXPECT_EQ(empty.getListView()->topLevelItemCount(), 1);
        EXPECT_EQ(empty.getEverythingItem()->childCount(), 0);
    }
    oxtest::addFigure(QStringLiteral("Figure"));
    oxtest::addBox(QStringLiteral("Box"));
    OxNodeListDlg dialog(nullptr, {}, false);
    // Switching this row has to pass the state down to all rows below it, which the chosen nodes
    // then confirm.
    dialog.getEverythingItem()->changeState(OxQ3CheckListItem::On);
    EXPECT_TRUE(dialog.isEverythingChosen());
    QList<OxNode*> chosen;
    dialog.getChosenNodes(chosen);
    EXPECT_EQ(chosen.size(), 4) << "figure, its two bones, the box and nothing else";
}

TEST_F(CollisionList, aFigureRowCyclesOnOffRememberedOn)
{
    oxtest::addFigure(QStringLiteral("Figure"));
    OxNodeListDlg dialog(nullptr, {}, false);
    OptMultiNodeListItem* figure = itemFor(dialog, QStringLiteral("Figure"));
    OptMultiNodeListItem* hip = itemFor(dialog, QStringLiteral("Hip"));
    OptMultiNodeListItem* chest = itemFor(dialog, QStringLiteral("Chest"));
    ASSERT_TRUE(figure && hip && chest);
    // Acts as a click on the row. Just one of the two bones goes on, which puts the figure's row
    // into the mixed state from which the cycle starts.
    chest->activate();
    ASSERT_TRUE(chest->isOn());
    ASSERT_FALSE(hip->isOn());
    EXPECT_EQ(figure->state(), OxQ3CheckListItem::NoChange) << "worked out from mixed children";
    // Before all bones go on, the figure's row has to keep the mixture, Hip off and Chest on; the
    // third click depends on it.
    figure->activate();
    EXPECT_EQ(figure->state(), OxQ3CheckListItem::On) << "NoChange remembers and goes on";
    EXPECT_TRUE(chest->isOn());
    figure->activate();
    EXPECT_EQ(figure->state(), OxQ3CheckListItem::Off);
    EXPECT_FALSE(hip->isOn());
    // Without the remembered states there would be nothing to tell the two bones apart, as both
    // are off at this point.
    figure->activate();
    EXPECT_EQ(figure->state(), OxQ3CheckListItem::NoChange) << "Off gives the remembered states back";
    EXPECT_TRUE(chest->isOn());
    EXPECT_FALSE(hip->isOn());
    // Closes the cycle of three: the restored mixture goes on again just as it did at first.
    figure->activate();
    EXPECT_EQ(figure->state(), OxQ3CheckListItem::On);
}

TEST_F(CollisionList, twoListsEditedTogetherShowTheUnionAndTakeTheChoice)
{
    OxNode* a = oxtest::addBox(QStringLiteral("A"));
    OxNode* b = oxtest::addBox(QStringLiteral("B"));
    // The lists start out different, {a} and {b}, so the equal results below can only come from
    // the shared dialog.
    OptNodeListProperty first(QStringLiteral("first")), second(QStringLiteral("second"));
    first.setEverything(false);
    second.setEverything(false);
    first.setNodeList({a});
    second.setNodeList({b});
    // The dialog is answered without being shown; its rows are read on accept.
    OxQuestions::queueDialogResult(QDialog::Accepted);
    // The dialog opens with the union of both lists, A and B on, and is accepted unchanged, so
    // each property ends up with both nodes.
    ASSERT_TRUE(editCollisionLists({&first, &second}, nullptr));
    EXPECT_EQ(first.getStoredNodes(), (QList<OxNode*>{a, b}));
    EXPECT_EQ(second.getStoredNodes(), (QList<OxNode*>{a, b}));
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Collision List Change"));
    // A cancelled dialog is reported to the caller as false.
    OxQuestions::queueDialogResult(QDialog::Rejected);
    EXPECT_FALSE(editCollisionLists({&first}, nullptr));
}

} // namespace
