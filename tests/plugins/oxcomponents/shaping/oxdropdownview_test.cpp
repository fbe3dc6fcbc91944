/*
 * Checks a view that shows a tree model as a stack of combo boxes, one for each level of the
 * chosen path. Choosing an entry in one combo drops the deeper levels, opens a level for the
 * children of the choice and emits activated with its index. The tests make choices with
 * setCurrentIndex() on a level's combo and then compare the number of levels, their entries, the
 * view's height and the last index announced.
 */
#include "oxdropdownview.h"

#include "oxdropdownitem.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Body > Head > (Brow, Jaw); Body > Arms; Legs (no children).
class DropDownView : public ::testing::Test {
protected:
    // Calling doItemsLayout() builds the first level now; the tests run no event loop that would
    // do a delayed layout.
    void SetUp() override
    {
        auto* body = new QStandardItem(QStringLiteral("Body"));
        auto* head = new QStandardItem(QStringLiteral("Head"));
        head->appendRow(new QStandardItem(QStringLiteral("Brow")));
        head->appendRow(new QStandardItem(QStringLiteral("Jaw")));
        body->appendRow(head);
        body->appendRow(new QStandardItem(QStringLiteral("Arms")));
        model.appendRow(body);
        model.appendRow(new QStandardItem(QStringLiteral("Legs")));
        view.setModel(&model);
        view.doItemsLayout();
    }
    QComboBox* combo(int level) const { return view.getLevel(level)->getCombo(); }
    // The expected height of one visible level: the sum of two custom metrics that the view's own
    // style supplies.
    int row() const
    {
        return view.style()->pixelMetric(QStyle::PM_CustomBase, nullptr, &view) +
               view.style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 10), nullptr, &view);
    }
    // Includes the prompt, which is entry 0 of each combo, so the row n of the model is entry n +
    // 1.
    QStringList entries(int level) const
    {
        QStringList texts;
        for (int i = 0; i < combo(level)->count(); ++i)
            texts << combo(level)->itemText(i);
        return texts;
    }

    // Declared before the view, so it is destroyed after it.
    QStandardItemModel model;
    OxDropDownView view;
};

TEST_F(DropDownView, StartsWithTheRootsChildrenAfterThePrompt)
{
    ASSERT_EQ(view.getNumLevels(), 1);
    EXPECT_EQ(entries(0), QStringList({"Make Selection", "Body", "Legs"}));
    // The user data holds the model row: -1 for the prompt, and 1 for "Legs", which is entry 2 of
    // the combo.
    EXPECT_EQ(combo(0)->itemData(0, Qt::UserRole).toInt(), -1);
    EXPECT_EQ(combo(0)->itemData(2, Qt::UserRole).toInt(), 1);
    EXPECT_EQ(view.height(), row());
}

TEST_F(DropDownView, ChoicesOpenLevelsAndAnnounceTheChosenIndex)
{
    QSignalSpy activated(&view, &QAbstractItemView::activated);
    // A change made in code counts as a choice, just like one made by the user.
    combo(0)->setCurrentIndex(1);
    ASSERT_EQ(view.getNumLevels(), 2);
    EXPECT_EQ(entries(1), QStringList({"Make Selection", "Head", "Arms"}));
    // Exactly one signal: opening the new level, which starts on its prompt, must not announce
    // anything itself.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.last().at(0).toModelIndex().data().toString(), QStringLiteral("Body"));
    EXPECT_EQ(view.height(), 2 * row());

    combo(1)->setCurrentIndex(1);
    ASSERT_EQ(view.getNumLevels(), 3);
    EXPECT_EQ(entries(2), QStringList({"Make Selection", "Brow", "Jaw"}));
    EXPECT_EQ(activated.last().at(0).toModelIndex().data().toString(), QStringLiteral("Head"));

    // A leaf adds a hidden level that does not count in the height.
    combo(2)->setCurrentIndex(2);
    ASSERT_EQ(view.getNumLevels(), 4);
    EXPECT_TRUE(combo(3)->isHidden());
    EXPECT_EQ(entries(3), QStringList({"Make Selection"}));
    EXPECT_EQ(activated.last().at(0).toModelIndex().data().toString(), QStringLiteral("Jaw"));
    // Four levels exist but only three are visible, hence three rows.
    EXPECT_EQ(view.height(), 3 * row());

    // Choosing a level's prompt reports that level's parent and drops the deeper levels.
    combo(1)->setCurrentIndex(0);
    // Levels 2 and 3 go, and the level whose prompt was chosen stays, so 4 becomes 2.
    EXPECT_EQ(view.getNumLevels(), 2);
    EXPECT_EQ(activated.last().at(0).toModelIndex().data().toString(), QStringLiteral("Body"));
    combo(0)->setCurrentIndex(0);
    EXPECT_EQ(view.getNumLevels(), 1);
    // The top level has no item as its parent, so its prompt reports the root index.
    EXPECT_EQ(activated.last().at(0).toModelIndex(), view.rootIndex());
}

TEST_F(DropDownView, AnEmptyModelShowsOneHiddenLevelOneRowHigh)
{
    QStandardItemModel empty;
    QSignalSpy activated(&view, &QAbstractItemView::activated);
    view.setModel(&empty);
    view.doItemsLayout();
    ASSERT_EQ(view.getNumLevels(), 1);
    EXPECT_TRUE(combo(0)->isHidden());
    // The height does not fall to 0, although the only combo is hidden.
    EXPECT_EQ(view.height(), row());
    ASSERT_FALSE(activated.isEmpty());
    EXPECT_FALSE(activated.last().at(0).toModelIndex().isValid());
}

// Items are reached through the combos alone: no point of the view maps to an index, and an item's
// rectangle is the whole view.
TEST_F(DropDownView, ClicksOnTheViewSelectNothing)
{
    EXPECT_FALSE(view.indexAt(QPoint(5, 5)).isValid());
    EXPECT_EQ(view.visualRect(model.index(0, 0)), view.rect());
}

// Rows appear only once fetched, as in a lazily filled model.
class LazyModel : public QStandardItemModel {
public:
    int fetched = 0;
    // Offers rows for a valid parent until the first fetch, so a view that asks again afterwards
    // gets no duplicates.
    bool canFetchMore(const QModelIndex& parent) const override { return parent.isValid() && fetched == 0; }
    void fetchMore(const QModelIndex& parent) override
    {
        ++fetched;
        itemFromIndex(parent)->appendRow(new QStandardItem(QStringLiteral("Fetched")));
    }
    // Claims children before the fetch even though none exist yet; otherwise "Group" would look
    // like a leaf.
    bool hasChildren(const QModelIndex& parent) const override
    {
        return !parent.isValid() || QStandardItemModel::hasChildren(parent) || fetched == 0;
    }
};

TEST(DropDownViewLazy, FetchesTheChosenParentsRowsFirst)
{
    LazyModel model;
    model.appendRow(new QStandardItem(QStringLiteral("Group")));
    OxDropDownView view;
    view.setModel(&model);
    view.doItemsLayout();
    view.getLevel(0)->getCombo()->setCurrentIndex(1);
    // Fetched once, by the choice itself, and early enough for the new level to list the row at
    // entry 1, after the prompt.
    EXPECT_EQ(model.fetched, 1);
    ASSERT_EQ(view.getNumLevels(), 2);
    EXPECT_EQ(view.getLevel(1)->getCombo()->itemText(1), QStringLiteral("Fetched"));
}

} // namespace
