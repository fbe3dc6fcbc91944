/*
 * Drives the Parameters pane inside the running application with selections, synthetic mouse
 * events, actions and menus, then checks its two lists, the scene and the undo stack. A typical
 * test puts a figure into the scene and selects it, calls settle() so that the queued rebuild
 * runs, and looks up rows through widgetOf() or labelsIn(). The pane, the scene, the action
 * manager and the undo stack are shared objects, so expected counts are measured from a value read
 * earlier or from a cleared stack. Checks made without a settle() in between require the effect to
 * be immediate.
 */
#include "oxpropertiespane.h"

#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxcomponentstest.h"
#include "oxdividerbar.h"
#include "oxeventcounter.h"
#include "oxfloatproperty.h"
#include "oxfloatpropertywgt.h"
#include "oxnode.h"
#include "oxnodemenu.h"
#include "oxpropertypanelist.h"
#include "oxpropertywgt.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxslider.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxwidgetgroup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Matches by property pointer, not by label, because one row may hold the properties of several
// nodes. Null means that no active row shows the property, and tests use it to prove that
// something is not listed. The const_cast only lets the pointer be compared with a list of
// non-const ones; the property is not changed.
OxPropertyWgt* widgetOf(const OxPropertyPaneList* list, const OxProperty* property)
{
    for (OxPropertyWgt* widget : list->getActiveWidgets())
        if (widget->getProperties().contains(const_cast<OxProperty*>(property)))
            return widget;
    return nullptr;
}

// Gives one label per active row, taken from the row's first property, so a row shared by two
// nodes counts once. Equal labels of different rows are kept, which lets a caller count how many
// placeholders are shown.
QStringList labelsIn(const OxPropertyPaneList* list)
{
    QStringList labels;
    for (const OxPropertyWgt* widget : list->getActiveWidgets())
        labels << widget->getFirstProperty()->getLabel();
    return labels;
}

// The helpers select and then settle() before returning, since a selection only queues the pane's
// rebuild; a row looked up before that would belong to the previous selection.
class PropertiesPaneTest : public oxtest::ComponentsTest {
protected:
    OxNode* selectFigure(const QString& label = QStringLiteral("Figure"))
    {
        OxNode* figure = oxtest::addTestFigure(label);
        oxScene->setPrimarySelection(figure);
        settle();
        return figure;
    }
    // A figure "Body" whose hip has a chest; the hip selected.
    OxSkeleton* selectHipOfBody()
    {
        // The constructor argument is the name that findBone() is given later ("hip"), while the
        // label ("Hip") is what the pane and its menu show.
        auto* skeleton = new OxSkeleton(QStringLiteral("Body"));
        skeleton->setLabel(QStringLiteral("Body"));
        auto* hip = new OxBone(QStringLiteral("hip"));
        hip->setLabel(QStringLiteral("Hip"));
        auto* chest = new OxBone(QStringLiteral("chest"));
        chest->setLabel(QStringLiteral("Chest"));
        skeleton->addNodeChild(hip);
        hip->addNodeChild(chest);
        oxScene->addNode(skeleton);
        // The hip is selected but the skeleton is returned: tests reach both bones from it with
        // findBone().
        oxScene->setPrimarySelection(hip);
        settle();
        return skeleton;
    }
};

// Follows one figure from the empty pane to a slider drag that is undone again.
TEST_F(PropertiesPaneTest, ListsTheSelectionGroupedByPathAndSlidersMakeOneUndoStep)
{
    EXPECT_EQ(pane->getSelectionText(), QStringLiteral("<None>"));
    EXPECT_TRUE(pane->getPropertiesList()->getActiveWidgets().isEmpty());
    EXPECT_FALSE(pane->getFavoritesList()->isVisible());

    OxNode* figure = selectFigure();
    EXPECT_EQ(pane->getSelectionText(), QStringLiteral("Figure"));
    OxPropertyPaneList* list = pane->getPropertiesList();
    OxWidgetGroup* transform = list->findGroup(QStringLiteral("Transform"), false);
    ASSERT_NE(transform, nullptr);
    // The cast also checks the kind of row: only a float row has the slider used below.
    auto* widget = qobject_cast<OxFloatPropertyWgt*>(widgetOf(list, figure->getXPosControl()));
    ASSERT_NE(widget, nullptr);
    // The row sits in a container inside the group, so the group is the parent's parent.
    EXPECT_EQ(widget->parentWidget()->parentWidget(), transform) << "in the group of its path";
    EXPECT_TRUE(pane->getFavoritesList()->isVisible());
    // The slider's geometry depends on the layout, so the new size is settled before drag
    // positions are read from sliderRect().
    pane->window()->resize(900, 700);
    settle();
    oxtest::saveArtefact(pane->grab().toImage(), QStringLiteral("parameters-pane-figure.png"));

    // A slider drag: one undo step captioned with the property's label.
    const int steps = oxUndoStack->count();
    OxSlider* slider = widget->getSlider();
    ASSERT_TRUE(slider->isVisible());
    const QPoint start = slider->sliderRect().center();
    // Press on the middle of the handle, move 30 pixels to the right, release there.
    for (auto [type, at] : {std::pair{QEvent::MouseButtonPress, start},
                            {QEvent::MouseMove, start + QPoint(30, 0)},
                            {QEvent::MouseButtonRelease, start + QPoint(30, 0)}}) {
        // Qt separates the button that caused an event from the buttons held during it: a move has
        // no causing button but the left one held, a release has the left one as cause and none
        // held.
        QMouseEvent event(type, QPointF(at), QPointF(slider->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers at once, so the value can be read below without settle().
        QCoreApplication::sendEvent(slider, &event);
    }
    // How far 30 pixels carry the value depends on the slider's width and range, so only the
    // direction is checked.
    const float moved = figure->getXPosControl()->getValue();
    EXPECT_GT(moved, 0.0f);
    // Three events but one new step: had press, move and release each recorded a change, the count
    // would have grown by more.
    EXPECT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), figure->getXPosControl()->getLabel());
    // One undo must return to the value before the press, 0, and not to a point along the drag.
    oxUndoStack->undo();
    EXPECT_FLOAT_EQ(figure->getXPosControl()->getValue(), 0.0f);
}

// Private properties (the joint frame, a rigging value of the bone's own)
// are the bone's, but the pane never lists them.
TEST_F(PropertiesPaneTest, PrivatePropertiesOfTheSelectionAreNotListed)
{
    OxSkeleton* body = selectHipOfBody();
    OxBone* hip = body->findBone(QStringLiteral("hip"));
    // Label and path are set as for any listed property, so that its absence can be put down to
    // its being private.
    auto* rig = new OxFloatProperty(QStringLiteral("rigValue"));
    rig->setLabel(QStringLiteral("Rig Value"));
    rig->setPath(QStringLiteral("Transform"));
    ASSERT_EQ(hip->addPrivateProperty(rig), OxElement::PropertyAdded);
    // Asks for a rebuild after the property was added; without it the list could lack the row
    // merely because it is out of date.
    pane->needRefresh();
    settle();
    OxPropertyPaneList* list = pane->getPropertiesList();
    // A public channel of the same bone must be found first, or the checks for null would also
    // pass on an empty list.
    ASSERT_NE(widgetOf(list, hip->getXRotControl()), nullptr);
    EXPECT_EQ(widgetOf(list, rig), nullptr);
    for (const OxProperty* property : hip->privatePropertyList())
        EXPECT_EQ(widgetOf(list, property), nullptr) << property->getName().toStdString();
    // Private properties must not leave an empty group behind either.
    EXPECT_EQ(list->findGroup(QStringLiteral("Joint Frame"), false), nullptr);
}

// Checks that requests are merged: however many arrive before the event loop runs, they cost one
// rebuild.
TEST_F(PropertiesPaneTest, ManyRefreshRequestsMakeOneRebuild)
{
    // Counts the events of type User + 4 that reach the pane, taken here as one for each rebuild.
    OxEventCounter counter{QEvent::User + 4};
    pane->installEventFilter(&counter);
    OxNode* first = oxtest::addTestFigure(QStringLiteral("One"));
    OxNode* second = oxtest::addTestFigure(QStringLiteral("Two"));
    oxScene->selectNode(first);
    oxScene->selectNode(second);
    for (int i = 0; i < 5; ++i)
        pane->needRefresh();
    // By now two nodes were selected, needRefresh() was called five times and updateSelection()
    // once, all without a return to the event loop.
    pane->updateSelection();
    EXPECT_EQ(counter.count, 0) << "nothing before the event loop";
    settle();
    // An exact 1, not "at least 1": a second event would mean that the requests were queued
    // separately.
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(pane->getSelectionText(), QStringLiteral("<Multiple>"));
    // Same-labelled channels of the two nodes share one widget.
    OxPropertyWgt* shared = widgetOf(pane->getPropertiesList(), first->getXPosControl());
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->getProperties().contains(second->getXPosControl()));

    // While a scene loads, requests wait; the end of the load asks once.
    pane->blockRefresh();
    pane->needRefresh();
    settle();
    // The event loop has run and the count is still 1, so the blocked request was held back and
    // not just delayed by a turn.
    EXPECT_EQ(counter.count, 1);
    pane->unblockRefresh();
    settle();
    // From 1 to 2: the request made during the block is not lost, and unblocking adds a single
    // event for it.
    EXPECT_EQ(counter.count, 2);
    pane->removeEventFilter(&counter);
}

// Adds a favourite, saves, clears, loads and removes it again, checking the flag on the property
// and the rows of the favourites list at each stage.
TEST_F(PropertiesPaneTest, FavoritesFromThePaneSurviveSaveAndLoad)
{
    OxNode* figure = selectFigure();
    EXPECT_TRUE(labelsIn(pane->getFavoritesList()).contains(QStringLiteral("Right Click a Property to Add it Here")));

    // Select the Y Translate row and add it through the pane's favourites action.
    OxPropertyWgt* row = widgetOf(pane->getPropertiesList(), figure->getYPosControl());
    ASSERT_NE(row, nullptr);
    // The favourites actions work on the selected rows, so the row has to be pressed before the
    // action is triggered.
    oxtest::pressOn(row);
    EXPECT_TRUE(row->isSelected());
    // The three flags tell what kinds of rows the selection holds; Y Translate is no favourite
    // yet, so anyNeither must be set.
    bool anyFigure = false, anyLocal = false, anyNeither = false;
    pane->getPropertiesList()->getSelectionFavoriteState(anyFigure, anyLocal, anyNeither);
    EXPECT_TRUE(anyNeither);
    OxAction* add = oxApp->getActionMgr()->findAction(QStringLiteral("OxFavoritesAddAction"));
    ASSERT_NE(add, nullptr);
    add->trigger();
    settle();
    EXPECT_TRUE(figure->getYPosControl()->isFavorite());
    EXPECT_FALSE(row->isSelected());
    // Comparing with a list of exactly one label also proves that the placeholder has gone.
    EXPECT_EQ(labelsIn(pane->getFavoritesList()), QStringList(figure->getYPosControl()->getLabel()));

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("favourites.oxs"));
    ASSERT_TRUE(oxScene->saveScene(file)) << qPrintable(oxScene->getLastError());
    // The scene is emptied before loading so that the node found below can only come from the
    // file. The pointers to the first figure and its row are not used after this.
    oxScene->clear();
    settle();
    ASSERT_EQ(oxScene->loadScene(file), int(OxScene::Ok)) << qPrintable(oxScene->getLastError());
    OxNode* loaded = oxScene->findNode(QStringLiteral("Figure"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->getYPosControl()->isFavorite());
    // X Translate was never added; it guards against a load that marks every channel.
    EXPECT_FALSE(loaded->getXPosControl()->isFavorite());
    oxScene->setPrimarySelection(loaded);
    settle();
    EXPECT_EQ(labelsIn(pane->getFavoritesList()), QStringList(loaded->getYPosControl()->getLabel()));

    // Removing the last one brings the placeholder back.
    oxtest::pressOn(widgetOf(pane->getFavoritesList(), loaded->getYPosControl()));
    // This time the row was pressed in the favourites list, so the action has to take its
    // selection from there.
    oxApp->getActionMgr()->findAction(QStringLiteral("OxFavoritesRemoveAction"))->trigger();
    settle();
    EXPECT_FALSE(loaded->getYPosControl()->isFavorite());
    EXPECT_TRUE(labelsIn(pane->getFavoritesList()).contains(QStringLiteral("Right Click a Property to Add it Here")));
}

// Figure favourites belong to the whole skeleton: one set on the hip must stay listed while the
// chest is selected.
TEST_F(PropertiesPaneTest, FigureFavoritesGatherTheWholeFigure)
{
    OxSkeleton* skeleton = selectHipOfBody();
    auto* hip = skeleton->findBone(QStringLiteral("hip"));
    auto* chest = skeleton->findBone(QStringLiteral("chest"));
    EXPECT_EQ(pane->getSelectionText(), QStringLiteral("Body : Hip"));
    OxPropertyPaneList* favorites = pane->getFavoritesList();
    ASSERT_NE(favorites->findGroup(QStringLiteral("Figure Favorites"), false), nullptr);
    // One placeholder for the selection's own favourites and one for the figure's, both still
    // empty.
    EXPECT_EQ(labelsIn(favorites).count(QStringLiteral("Right Click a Property to Add it Here")), 2)
        << "placeholders under both favourites groups";

    OxPropertyWgt* row = widgetOf(pane->getPropertiesList(), hip->getZRotControl());
    ASSERT_NE(row, nullptr);
    oxtest::pressOn(row);
    oxApp->getActionMgr()->findAction(QStringLiteral("OxGlobalFavoritesAddAction"))->trigger();
    settle();
    EXPECT_TRUE(hip->getZRotControl()->isGlobalFavorite());
    // Shown in the bone's subgroup whichever node of the figure is selected.
    oxScene->setPrimarySelection(chest);
    settle();
    OxWidgetGroup* hipGroup = favorites->findGroup(QStringLiteral("Figure Favorites/Hip"), false);
    ASSERT_NE(hipGroup, nullptr);
    EXPECT_NE(widgetOf(favorites, hip->getZRotControl()), nullptr);
    EXPECT_EQ(favorites->findGroup(QStringLiteral("Figure Favorites/Chest"), false), nullptr) << "empty: not shown";
}

TEST_F(PropertiesPaneTest, TheSelectedItemMenuChoosesAWholeFigureOrNothing)
{
    OxSkeleton* skeleton = selectHipOfBody();
    auto* menuButton = pane->findChild<OxNodeMenu*>(QStringLiteral("SelectedItemValue"));
    ASSERT_NE(menuButton, nullptr);
    EXPECT_EQ(menuButton->text(), QStringLiteral("Body : Hip"));
    // The caller owns the menu that buildMenu() returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(menuButton->buildMenu());
    QStringList offered;
    // A star marks the checked entry, so the single comparison below covers texts, order and check
    // state.
    for (QAction* action : menu->actions())
        offered << action->text() + (action->isChecked() ? QStringLiteral("*") : QString());
    EXPECT_EQ(offered, QStringList({"None", "Body", "Hip*", "Chest"}));

    // A choice selects, as a click in a viewport does, and leaves the undo history alone.
    oxUndoStack->clear();
    // Entry 1 is "Body", the skeleton itself, after "None" at 0.
    menu->actions().at(1)->trigger();
    settle();
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 1);
    EXPECT_EQ(oxScene->getPrimarySelection(), skeleton);
    EXPECT_EQ(pane->getSelectionText(), QStringLiteral("Body"));
    // The stack was cleared just before, so any step pushed by the choice would show as a count
    // above 0.
    EXPECT_EQ(oxUndoStack->count(), 0);

    // Built again after the selection changed; its first entry, "None", empties the selection.
    const std::unique_ptr<QMenu> again(menuButton->buildMenu());
    again->actions().first()->trigger();
    settle();
    EXPECT_EQ(oxScene->getNumSelectedNodes(), 0);
    EXPECT_EQ(pane->getSelectionText(), QStringLiteral("<None>"));
    EXPECT_EQ(oxUndoStack->count(), 0);
}

// First checks the options menu against the action manager, then follows the zero pose action
// through no selection, a locked bone and an unlocked one.
TEST_F(PropertiesPaneTest, EveryOptionsMenuEntryIsAnActionThatAppliesToTheSelection)
{
    OxActionMenu options;
    pane->buildOptionsMenu(&options);
    QStringList missing;
    int entries = 0;
    // A std::function and not an auto lambda, because the lambda calls itself by name for
    // submenus.
    std::function<void(const OxActionMenu*)> walk = [&](const OxActionMenu* menu) {
        for (int i = 0; i < menu->count(); ++i) {
            // A submenu is walked but not counted itself, and separators are skipped, so entries
            // counts only the items that stand for an action.
            if (const OxActionMenu* submenu = menu->getSubMenu(i)) {
                walk(submenu);
            } else if (!menu->isSeparator(i)) {
                ++entries;
                // An item's text is the name under which its action is registered, so a misspelt
                // or unregistered one ends up in missing.
                if (!oxApp->getActionMgr()->findAction(menu->getText(i)))
                    missing << menu->getText(i);
            }
        }
    };
    walk(&options);
    // Pins the size of the menu; adding or removing an entry means changing this number. It also
    // keeps an empty menu from passing the next check.
    EXPECT_EQ(entries, 32);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();

    // With nothing selected the scene's commands have nothing to act on.
    OxAction* zero = oxApp->getActionMgr()->findAction(QStringLiteral("OxZeroFigurePoseAction"));
    ASSERT_NE(zero, nullptr);
    EXPECT_FALSE(zero->isEnabled());
    OxSkeleton* body = selectHipOfBody();
    EXPECT_TRUE(zero->isEnabled());
    OxBone* hip = body->findBone(QStringLiteral("hip"));
    // Gives the pose something to reset: 25 must survive the locked attempt and become 0 after
    // unlocking.
    hip->getXRotControl()->setValue(25.0f);
    settle();
    OxPropertyWgt* row = widgetOf(pane->getPropertiesList(), hip->getXRotControl());
    ASSERT_NE(row, nullptr);

    // Locking shows at once: the row no longer takes edits.
    oxApp->getActionMgr()->findAction(QStringLiteral("OxLockTransformsAction"))->trigger();
    // Checked without settle(): the row must be disabled by the time trigger() returns.
    EXPECT_FALSE(row->isEnabled());
    zero->trigger();
    EXPECT_FLOAT_EQ(hip->getXRotControl()->getValue(), 25.0f) << "locked";
    oxApp->getActionMgr()->findAction(QStringLiteral("OxUnlockTransformsAction"))->trigger();
    EXPECT_TRUE(row->isEnabled());
    // The same trigger now works, which shows that the lock was what kept the value at 25.
    zero->trigger();
    EXPECT_FLOAT_EQ(hip->getXRotControl()->getValue(), 0.0f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Zero Figure Pose"));
}

TEST_F(PropertiesPaneTest, RightClickOnARowOffersTheFavouriteEntries)
{
    OxNode* figure = selectFigure();
    OxPropertyWgt* row = widgetOf(pane->getPropertiesList(), figure->getXRotControl());
    ASSERT_NE(row, nullptr);
    // The menu runs modally: read its entries and close it once it shows.
    QStringList offered;
    // Must be queued before the right press is sent. The menu blocks inside sendEvent() and runs
    // its own event loop, which fires this timer; without the close() the press would not return.
    QTimer::singleShot(0, [&offered] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            for (QAction* action : popup->actions())
                offered << action->text();
            popup->close();
        }
    });
    const QPoint at(2, 2);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(at), QPointF(row->mapToGlobal(at)), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // Returns only once the menu is closed, so offered is filled by the next line.
    QApplication::sendEvent(row, &right);
    EXPECT_TRUE(row->isSelected());
    EXPECT_EQ(offered, QStringList(QStringLiteral("Add Selected Properties to Local Favorites")))
        << "a plain node: local favourites only";
    EXPECT_FALSE(pane->getPropertiesList()->wasContextClicked()) << "the pane took the click";

    // A right press on empty pane space opens nothing.
    QMouseEvent empty(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(pane->mapToGlobal(QPoint(1, 1))), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &empty);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Tests both directions, action to pane and pane to action, then the limits of the stored
// favourites height.
TEST_F(PropertiesPaneTest, DisplaySwitchesFollowThePaneAndItsSettings)
{
    OxAction* showHidden = oxApp->getActionMgr()->findAction(QStringLiteral("OxShowHiddenPropAction"));
    OxAction* mouseOver = oxApp->getActionMgr()->findAction(QStringLiteral("OxMouseOverSliderAction"));
    ASSERT_NE(showHidden, nullptr);
    ASSERT_NE(mouseOver, nullptr);
    EXPECT_FALSE(mouseOver->isChecked()) << "restored without a stored key: off";
    showHidden->trigger();
    EXPECT_TRUE(pane->showingHidden());
    EXPECT_TRUE(showHidden->isChecked());
    // Changes the pane directly, without the action, whose check mark has to follow by itself.
    pane->showHidden(false);
    EXPECT_FALSE(showHidden->isChecked()) << "the check mark follows the pane";
    mouseOver->trigger();
    EXPECT_TRUE(pane->isSliderMouseOver());

    pane->setFavsListHeight(false, -5);
    // A negative height is stored as 0.
    EXPECT_EQ(pane->getFavsListHeight(), 0);
    pane->setFavsListHeight(true, 80);
    EXPECT_TRUE(pane->isFavsListMinimized());
    // Outside the minimised state 80 + 40 would give 120; here the call is ignored.
    pane->adjustFavsListHeight(40);
    EXPECT_EQ(pane->getFavsListHeight(), 80) << "no change while minimised";
}

TEST_F(PropertiesPaneTest, TheFavouritesBarSpansThePaneAndDraggingItDownGrowsTheFavourites)
{
    // A fixed size with more height than the favourites' 120 pixels leaves room for them to grow
    // by 30.
    pane->resize(300, 500);
    pane->show();
    selectFigure();
    pane->setFavsListHeight(false, 120);
    settle();
    auto* bar = pane->findChild<OxDividerBar*>(QStringLiteral("FavoritesDivider"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), pane->getFavoritesList()->width()) << "the bar lies across the whole pane";
    EXPECT_GT(bar->width(), bar->height());

    // Read back and not assumed to be 120, so the test measures only the change made by the drag.
    const int before = pane->getFavsListHeight();
    // A quarter along the bar, away from its centre: a press anywhere on its width has to start
    // the drag.
    const QPoint grab(bar->width() / 4, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grab);
    QMouseEvent move(QEvent::MouseMove, grab + QPoint(0, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grab + QPoint(0, 30));
    // If the 120 was taken over unchanged, the drag ends at 150.
    EXPECT_EQ(pane->getFavsListHeight(), before + 30) << "a drag down by 30 pixels";
}

} // namespace
