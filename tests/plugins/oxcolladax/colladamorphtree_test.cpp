/*
 * Checks the pages that list a scene's morphs and warpens in two trees, figure > bone > modifier
 * and figure > modifier > bone, where each item has a check state and a bake, export or ignore
 * method. The fixture builds the scene first and then a frame over an exporter. The tests drive
 * the frame through its widgets and the page's slots. They compare whole trees as text from
 * morphTreeDump(), so one string covers labels, order, check states and methods. The last test
 * builds a page directly, without a frame, to reach its setup switches.
 */
#include "colladaexportfixture.h"
#include "colladamorphscene.h"
#include "oxfakeitemdelegate.h"
#include "oxmorph.h"
#include "oxmorphitemdelegate.h"
#include "oxmorphtreepage.h"
#include "oxoxacolladaoptionsframe.h"
#include "oxposerjoint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>

namespace {

// The tree as text: "label[method]" per item, children in braces, unchecked
// items marked with "-".
QString morphTreeDump(const QTreeWidgetItem* item, bool withMethods)
{
    // Any state other than Qt::Checked gets the "-", so a partially checked group would read as
    // unchecked.
    QString text = (item->checkState(0) == Qt::Checked ? QString() : QStringLiteral("-")) + item->text(0);
    if (withMethods)
        text += QLatin1Char('[') + item->text(1) + QLatin1Char(']');
    // A leaf ends without braces, which is how "Smile" and "hip{Smile}" differ in the expected
    // strings.
    if (item->childCount() == 0)
        return text;
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << morphTreeDump(item->child(i), withMethods);
    return text + QLatin1Char('{') + children.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Figures are joined with commas in tree order, so an expected string fixes the order of the
// figures as well. Methods are left out unless asked for.
QString morphTreeDump(const QTreeWidget* tree, bool withMethods = false)
{
    QStringList figures;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        figures << morphTreeDump(tree->topLevelItem(i), withMethods);
    return figures.join(QLatin1Char(','));
}

// The item at a path of labels ("Ann", "hip", "Smile").
QTreeWidgetItem* morphTreeItem(const QTreeWidget* tree, const QStringList& path)
{
    // While `found` is null the search is at the top level. An empty path therefore returns null,
    // as does a path with a label that is not there.
    QTreeWidgetItem* found = nullptr;
    for (const QString& label : path) {
        const int count = found ? found->childCount() : tree->topLevelItemCount();
        QTreeWidgetItem* next = nullptr;
        // The loop stops at the first match, so of two siblings with one label the upper one is
        // returned.
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* item = found ? found->child(i) : tree->topLevelItem(i);
            if (item->text(0) == label)
                next = item;
        }
        if (!next)
            return nullptr;
        found = next;
    }
    return found;
}

// A frame over the two generated figures, shown offscreen.
class ColladaMorphTreeTest : public ColladaExportFixture {
protected:
    void SetUp() override
    {
        // The figures are in the scene before the frame is built and shown, so its trees have
        // something to list.
        ColladaExportFixture::SetUp();
        scene = std::make_unique<ColladaMorphScene>();
        frame = std::make_unique<OxOXACOLLADAOptionsFrame>(&exporter);
        frame->resize(640, 520);
        frame->show();
        // A failed ASSERT leaves SetUp() early with `page` still null. GoogleTest then skips the
        // test body but still runs TearDown().
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        page = frame->morphPage();
    }
    void TearDown() override
    {
        // The frame goes before the base fixture cleans up, while the exporter it was given and
        // the scene figures are still there.
        frame.reset();
        ColladaExportFixture::TearDown();
    }
    // Index 0 is the tree by bone, index 1 the tree by modifier name. The cast gives null if the
    // page at that index is not a tree.
    QTreeWidget* tree(int index) const { return qobject_cast<QTreeWidget*>(frame->treePages()->widget(index)); }
    // Searches the tree shown at the moment, so the order of labels in `path` has to match the
    // page: bone before modifier on page 0, the reverse on page 1.
    QTreeWidgetItem* item(const QStringList& path) const { return morphTreeItem(page->currentTree(), path); }
    // Reads the menu the page opened last and closes it, with "--" for a separator. The list is
    // empty if the page has no menu.
    QStringList menuTexts()
    {
        QStringList texts;
        const QList<QMenu*> menus = page->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        if (menus.isEmpty())
            return texts;
        // Qt keeps children in the order they were added, so the last one is the newest menu.
        QMenu* menu = menus.last();
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
        menu->close();
        // Deferred deletes normally wait for an event loop, which is not running here. Delivering
        // them now means that a menu deleted on closing is not found again by the next call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return texts;
    }

    // Declared before the frame, which holds its address, and so destroyed after it.
    OxOXACOLLADAExporter exporter;
    std::unique_ptr<ColladaMorphScene> scene;
    std::unique_ptr<OxOXACOLLADAOptionsFrame> frame;
    OxMorphTreePage* page = nullptr;
};

// The expected strings leave out lArm, which has just a joint, the bones without an object or
// modifiers, and the figure Cid, which would have no children at all.
TEST_F(ColladaMorphTreeTest, BothPagesListTheBoneModifiersWithoutJointsOrEmptyItems)
{
    ASSERT_EQ(frame->treePages()->count(), 2);
    EXPECT_EQ(frame->treePages()->currentIndex(), 0);
    EXPECT_EQ(morphTreeDump(tree(0)), QStringLiteral("Ann{hip{Smile,Bend},chest{Smile,Frown}},Bob{hip{Smile}}"));
    EXPECT_EQ(morphTreeDump(tree(1)), QStringLiteral("Ann{Smile{hip,chest},Bend{hip},Frown{chest}},Bob{Smile{hip}}"));
    // In this loop `page` is the index and hides the fixture member of the same name.
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(tree(page)->objectName(), QStringLiteral("OXACOLLADAMorphTreeWidget"));
        EXPECT_EQ(tree(page)->headerItem()->text(0), QStringLiteral("Name/Relationship"));
        EXPECT_EQ(tree(page)->headerItem()->text(1), QStringLiteral("Method"));
        for (QTreeWidgetItemIterator it(tree(page)); *it; ++it) {
            EXPECT_EQ((*it)->checkState(0), Qt::Checked);
            EXPECT_EQ((*it)->text(1), QStringLiteral("Bake"));
            EXPECT_TRUE((*it)->flags() & Qt::ItemIsEditable);
            const bool leaf = (*it)->childCount() == 0;
            // A leaf carries a registry index of zero or more and a group a negative number.
            // Missing data would read as 0 and fail for a group.
            EXPECT_EQ((*it)->data(0, Qt::UserRole).toInt() >= 0, leaf) << (*it)->text(0).toStdString();
        }
    }
    // One modifier, one registry index on both pages; joints are never registered.
    const struct {
        QStringList bonePath;
        QStringList namePath;
        OxModifier* modifier;
    } same[] = {
        {{"Ann", "hip", "Smile"}, {"Ann", "Smile", "hip"}, scene->annHipSmile},
        {{"Ann", "chest", "Smile"}, {"Ann", "Smile", "chest"}, scene->annChestSmile},
        {{"Ann", "hip", "Bend"}, {"Ann", "Bend", "hip"}, scene->annHipBend},
        {{"Bob", "hip", "Smile"}, {"Bob", "Smile", "hip"}, scene->bobHipSmile},
    };
    for (const auto& entry : same) {
        // The paths in the table have to exist, since the item found is used straight away.
        const int index = morphTreeItem(tree(0), entry.bonePath)->data(0, Qt::UserRole).toInt();
        EXPECT_EQ(morphTreeItem(tree(1), entry.namePath)->data(0, Qt::UserRole).toInt(), index);
        // Registering an object that is already known gives back its index, so this asks for the
        // number without changing the registry.
        EXPECT_EQ(frame->registerObject(entry.modifier), index);
    }
    // The five listed modifiers hold 0 to 4: four of Ann's and one of Bob's. The joint gets 5
    // because it is new to the registry at this point.
    EXPECT_EQ(frame->registerObject(scene->annHipJoint), 5);
}

TEST_F(ColladaMorphTreeTest, CheckStatesSpreadDownAndTheCombineBoxSwitchesPages)
{
    // One change on the figure has to reach its bones and their modifiers, while Bob stays as he
    // was.
    item({"Ann"})->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(morphTreeDump(tree(0)), QStringLiteral("-Ann{-hip{-Smile,-Bend},-chest{-Smile,-Frown}},Bob{hip{Smile}}"));
    // Checking a bone spreads to Smile and Frown but not upwards: Ann keeps her "-" above a
    // checked chest.
    item({"Ann", "chest"})->setCheckState(0, Qt::Checked);
    EXPECT_EQ(morphTreeDump(tree(0)), QStringLiteral("-Ann{-hip{-Smile,-Bend},chest{Smile,Frown}},Bob{hip{Smile}}"));
    // Each page keeps its own states.
    frame->combineCheckBox()->setChecked(true);
    EXPECT_EQ(frame->treePages()->currentIndex(), 1);
    EXPECT_EQ(page->currentTree(), tree(1));
    // item() now searches the second tree, where Ann is still checked although she was unchecked
    // on the first.
    EXPECT_EQ(item({"Ann"})->checkState(0), Qt::Checked);
    frame->combineCheckBox()->setChecked(false);
    EXPECT_EQ(frame->treePages()->currentIndex(), 0);
}

// The two ways of setting a method differ in reach. The editor passes its choice down to
// everything below the item, whereas a bulk slot looks at the check state of each item by itself.
TEST_F(ColladaMorphTreeTest, AMethodChosenInTheEditorReachesEveryDescendantWhileTheBulkSlotSetsOnlyCheckedItems)
{
    QTreeWidget* bones = page->currentTree();
    bones->expandAll();
    QTreeWidgetItem* hip = item({"Ann", "hip"});
    // Column 1 holds the method. Making the item current there gives the model index that edit()
    // needs.
    bones->setCurrentItem(hip, 1);
    const QModelIndex method = bones->currentIndex();
    bones->edit(method);
    // Item views create their editors as children of the viewport, so the combo box is found
    // there.
    auto* editor = bones->viewport()->findChild<QComboBox*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->currentText(), QStringLiteral("Bake"));
    EXPECT_EQ(editor->count(), 3);
    // Qt emits activated() for a choice made by the user, not for setCurrentIndex(), so the signal
    // is sent by hand. Entry 1 is "Export", as the dump below shows.
    editor->setCurrentIndex(1);
    emit editor->activated(1);
    EXPECT_EQ(morphTreeDump(bones, true),
              QStringLiteral("Ann[Bake]{hip[Export]{Smile[Export],Bend[Export]},chest[Bake]{Smile[Bake],Frown[Bake]}},"
                             "Bob[Bake]{hip[Bake]{Smile[Bake]}}"));
    // The name column never gets an editor.
    bones->setCurrentItem(item({"Bob", "hip"}), 0);
    const QModelIndex name = bones->currentIndex();
    bones->edit(name);
    EXPECT_EQ(bones->indexWidget(name), nullptr);

    // Frown is unchecked under a checked chest. The chest turns to Export and Frown keeps Bake,
    // which shows that the bulk slot does not pass the method down.
    item({"Ann", "chest", "Frown"})->setCheckState(0, Qt::Unchecked);
    page->morphAllChecked();
    EXPECT_EQ(morphTreeDump(bones, true),
              QStringLiteral("Ann[Export]{hip[Export]{Smile[Export],Bend[Export]},chest[Export]{Smile[Export],-Frown[Bake]}},"
                             "Bob[Export]{hip[Export]{Smile[Export]}}"));
}

TEST_F(ColladaMorphTreeTest, BulkSlotsWorkOnTheCheckedOrSelectedItemsOfTheTreeShown)
{
    // Before each slot: Ann's chest Smile and Bob's hip are selected, Ann's hip Bend is unchecked.
    const auto prepare = [this] {
        // Checking comes first because bakeAllChecked() skips unchecked items. In the reverse
        // order, items left unchecked by the previous slot would keep their old method.
        page->checkAllItems();
        page->bakeAllChecked();
        page->currentTree()->clearSelection();
        item({"Ann", "chest", "Smile"})->setSelected(true);
        item({"Bob", "hip"})->setSelected(true);
        // With the tree's signals blocked, the new state stays on this item and no handler of the
        // tree reacts to it.
        QSignalBlocker block(page->currentTree());
        item({"Ann", "hip", "Bend"})->setCheckState(0, Qt::Unchecked);
    };
    // The rows show two kinds of reach. A method set on the selected hip of Bob leaves the Smile
    // below it at Bake, but unchecking that hip unchecks Smile too.
    const struct {
        const char* slot;
        std::function<void(OxMorphTreePage*)> run;
        const char* expected;
    } cases[] = {
        {"bakeAllChecked", &OxMorphTreePage::bakeAllChecked,
         "Ann[Bake]{hip[Bake]{Smile[Bake],-Bend[Bake]},chest[Bake]{Smile[Bake],Frown[Bake]}},Bob[Bake]{hip[Bake]{Smile[Bake]}}"},
        {"ignoreAllChecked", &OxMorphTreePage::ignoreAllChecked,
         "Ann[Ignore]{hip[Ignore]{Smile[Ignore],-Bend[Bake]},chest[Ignore]{Smile[Ignore],Frown[Ignore]}},"
         "Bob[Ignore]{hip[Ignore]{Smile[Ignore]}}"},
        {"morphAllSelected", &OxMorphTreePage::morphAllSelected,
         "Ann[Bake]{hip[Bake]{Smile[Bake],-Bend[Bake]},chest[Bake]{Smile[Export],Frown[Bake]}},Bob[Bake]{hip[Export]{Smile[Bake]}"
         "}"},
        {"ignoreAllSelected", &OxMorphTreePage::ignoreAllSelected,
         "Ann[Bake]{hip[Bake]{Smile[Bake],-Bend[Bake]},chest[Bake]{Smile[Ignore],Frown[Bake]}},Bob[Bake]{hip[Ignore]{Smile[Bake]}"
         "}"},
        {"uncheckAllSelected", &OxMorphTreePage::uncheckAllSelected,
         "Ann[Bake]{hip[Bake]{Smile[Bake],-Bend[Bake]},chest[Bake]{-Smile[Bake],Frown[Bake]}},Bob[Bake]{-hip[Bake]{-Smile[Bake]}"
         "}"},
        {"uncheckAllItems", &OxMorphTreePage::uncheckAllItems,
         "-Ann[Bake]{-hip[Bake]{-Smile[Bake],-Bend[Bake]},-chest[Bake]{-Smile[Bake],-Frown[Bake]}},-Bob[Bake]{-hip[Bake]{-Smile["
         "Bake]}}"},
        {"checkAllItems", &OxMorphTreePage::checkAllItems,
         "Ann[Bake]{hip[Bake]{Smile[Bake],Bend[Bake]},chest[Bake]{Smile[Bake],Frown[Bake]}},Bob[Bake]{hip[Bake]{Smile[Bake]}}"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.slot);
        // Run before each slot, so that no row depends on the one before it.
        prepare();
        entry.run(page);
        EXPECT_EQ(morphTreeDump(page->currentTree(), true), QLatin1String(entry.expected));
    }

    // Checking selected items checks what lies below them too.
    prepare();
    {
        // The block keeps the children out of it: hip becomes unchecked while its Smile stays
        // checked. Checking hip below is then a real change that has to reach Bend.
        const QSignalBlocker block(page->currentTree());
        item({"Ann", "hip"})->setCheckState(0, Qt::Unchecked);
    }
    item({"Ann", "hip"})->setSelected(true);
    page->checkAllSelected();
    EXPECT_EQ(item({"Ann", "hip", "Bend"})->checkState(0), Qt::Checked);

    // Selecting by check state adds to the selection present.
    prepare();
    // The two items selected by prepare() plus the unchecked Bend make three.
    page->selectAllUnchecked();
    EXPECT_EQ(page->currentTree()->selectedItems().size(), 3);
    EXPECT_TRUE(item({"Ann", "hip", "Bend"})->isSelected());
    page->currentTree()->clearSelection();
    item({"Ann", "hip", "Bend"})->setSelected(true);
    // The tree has ten items. Nine are checked and Bend is already selected, so ten are selected
    // only if the earlier selection is kept.
    page->selectAllChecked();
    EXPECT_EQ(page->currentTree()->selectedItems().size(), 10);
}

// The name column offers the check and selection entries, the method column the method entries,
// and the button both groups.
TEST_F(ColladaMorphTreeTest, TheContextMenuOffersTheGroupsOfTheColumnUnderThePointer)
{
    const QStringList methods{"Bake all checked items",  "Export all checked items",  "Ignore all checked items", "--",
                              "Bake all selected items", "Export all selected items", "Ignore all selected items"};
    const QStringList checks{"Check all selected items", "Uncheck all selected items", "--",
                             "Select all checked items", "Select all unchecked items", "--",
                             "Check all items",          "Uncheck all items"};
    QTreeWidget* bones = page->currentTree();
    // A stretched last section would fill the view. Without it the columns cover 0 to 119 and 120
    // to 199, so x = 300 lies to the right of both.
    bones->header()->setStretchLastSection(false);
    bones->setColumnWidth(0, 120);
    bones->setColumnWidth(1, 80);
    const QRect figureRow = bones->visualItemRect(item({"Ann"}));
    const struct {
        const char* where;
        int x;
        QStringList expected;
    } cases[] = {
        {"name column", 30, checks},
        {"method column", 160, methods},
        {"right of the last column", 300, methods},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.where);
        const QPoint local(entry.x, figureRow.center().y());
        // The pointer and the position in the signal are set to the same spot, so either one leads
        // to the same column.
        QCursor::setPos(bones->viewport()->mapToGlobal(local));
        // menuTexts() runs after this emit has returned, so the page must open its menu without
        // blocking.
        emit bones->customContextMenuRequested(local);
        EXPECT_EQ(menuTexts(), entry.expected);
    }
    frame->findChild<QPushButton*>(QStringLiteral("OXACOLLADAAdvMorphOptionsBtn"))->click();
    EXPECT_EQ(menuTexts(), methods + QStringList{"--"} + checks);

    // An entry runs its slot on the tree shown.
    frame->combineCheckBox()->setChecked(true);
    frame->findChild<QPushButton*>(QStringLiteral("OXACOLLADAAdvMorphOptionsBtn"))->click();
    QMenu* menu = page->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).last();
    // Entry 2 is "Ignore all checked items", as in `methods`. Everything is still checked, so the
    // item on the second page changes and its partner on the first keeps Bake.
    menu->actions().at(2)->trigger();
    menu->close();
    EXPECT_EQ(morphTreeItem(tree(1), {"Bob", "Smile", "hip"})->text(1), QStringLiteral("Ignore"));
    EXPECT_EQ(morphTreeItem(tree(0), {"Bob", "hip", "Smile"})->text(1), QStringLiteral("Bake"));
}

} // namespace

namespace {

// With offerCombine off, the page starts on the tree by modifier name, index 1, and stays there.
TEST_F(ColladaExportFixture, ThePageWithoutTheCombineChoiceAlwaysShowsTheTreeByLabel)
{
    ColladaMorphScene scene;
    OxMorphTreePage::Setup setup;
    setup.pageName = QStringLiteral("FbxMorphsPage");
    setup.boneTreeName = QStringLiteral("FbxExporterMorphTreeWgt");
    setup.nameTreeName = QStringLiteral("FbxNameTree");
    setup.offerCombine = false;
    // Each delegate is created with the parent passed to the callback, which is how Qt ties its
    // lifetime to that object.
    setup.createMethodDelegate = [](QObject* parent) { return new OxMorphItemDelegate(parent); };
    setup.createNameDelegate = [](QObject* parent) { return new OxFakeItemDelegate(parent); };
    QWidget holder;
    // The page is a child of `holder`, which deletes it. `holder` is declared after the scene and
    // the setup, so the page is gone before either of them.
    auto* page = new OxMorphTreePage(setup, 4, &holder);
    holder.show();
    EXPECT_EQ(page->objectName(), QStringLiteral("FbxMorphsPage"));
    EXPECT_EQ(page->currentTree()->objectName(), QStringLiteral("FbxNameTree"));
    EXPECT_EQ(page->treePages()->widget(0)->objectName(), QStringLiteral("FbxExporterMorphTreeWgt"));
    // A child of a window that is not shown is never visible, so this check means something only
    // after holder.show().
    EXPECT_FALSE(page->combineCheckBox()->isVisible());
    // In the frame, unchecking this box leads to page 0. Here both toggles have to leave the page
    // at index 1.
    page->combineCheckBox()->setChecked(true);
    page->combineCheckBox()->setChecked(false);
    EXPECT_EQ(page->treePages()->currentIndex(), 1);
}

} // namespace
