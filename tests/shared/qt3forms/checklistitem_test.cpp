/*
 * Drives check list items through their own setters and through the check-state data that a click
 * writes, and compares the states of a controller and its children. The family of one controller
 * and three children is shared by the check box and the radio tests; the item types passed in
 * decide which rules apply. Check boxes pass their state both ways between parent and children,
 * while radio buttons push each other off.
 */
#include "oxq3checklistitem.h"

#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Item = OxQ3CheckListItem;

// A controller of `type` with three children of `childType`, in order.
struct Family {
    explicit Family(Item::CheckType type, Item::CheckType childType) : controller(new Item(&list, type, 0))
    {
        // Each later child is given the one before it as the row to follow, so the array index is
        // also the position in the tree. The first has no sibling to follow.
        for (int i = 0; i < 3; ++i)
            children[i] = new Item(controller, i == 0 ? nullptr : children[i - 1], childType, 0);
    }
    QList<Item::ToggleState> states() const { return {children[0]->state(), children[1]->state(), children[2]->state()}; }

    // Must stay declared before controller, whose initialiser passes this list's address to the
    // new item: members are built in declaration order. The list also owns the items and deletes
    // them, so the raw pointers need no cleanup.
    QTreeWidget list;
    Item* controller;
    Item* children[3] = {};
};

TEST(Q3CheckListItem, ACheckBoxControllerFollowsAndLeadsItsChildren)
{
    Family family(Item::CheckBoxController, Item::CheckBox);
    family.children[0]->setOn(true);
    family.children[2]->setOn(true);
    // Two of three children are on, so the controller is neither On nor Off.
    EXPECT_EQ(family.controller->state(), Item::NoChange);
    EXPECT_TRUE(family.controller->isChosen()) << "NoChange counts as chosen";
    EXPECT_EQ(family.controller->data(0, Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));

    struct Case {
        const char* what;
        std::function<void()> act;
        Item::ToggleState controller;
        QList<Item::ToggleState> children;
    };
    // The cases share one family and each starts from the states the one before it left, so their
    // order matters. "The last child off" relies on child 1 being the single one on, and the final
    // click starts from three children on, giving Off, On, On.
    const std::vector<Case> cases = {
        {"controller on", [&] { family.controller->setOn(true); }, Item::On, {Item::On, Item::On, Item::On}},
        {"controller off", [&] { family.controller->setOn(false); }, Item::Off, {Item::Off, Item::Off, Item::Off}},
        {"a child on", [&] { family.children[1]->setOn(true); }, Item::NoChange, {Item::Off, Item::On, Item::Off}},
        {"the last child off", [&] { family.children[1]->setOn(false); }, Item::Off, {Item::Off, Item::Off, Item::Off}},
        // A click in the list arrives as check-state data.
        {"a click on the controller",
         [&] { family.controller->setData(0, Qt::CheckStateRole, Qt::Checked); },
         Item::On,
         {Item::On, Item::On, Item::On}},
        {"a click on a child",
         [&] { family.children[0]->setData(0, Qt::CheckStateRole, Qt::Unchecked); },
         Item::NoChange,
         {Item::Off, Item::On, Item::On}},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(family.controller->state(), c.controller) << c.what;
        EXPECT_EQ(family.states(), c.children) << c.what;
    }
}

TEST(Q3CheckListItem, OffIsTheOnlyStateNotChosen)
{
    EXPECT_FALSE(Item::isChosen(Item::Off));
    EXPECT_TRUE(Item::isChosen(Item::NoChange));
    EXPECT_TRUE(Item::isChosen(Item::On));
    QTreeWidget list;
    // Lives on the stack below its list, so it is destroyed first and takes itself out of the tree
    // before the list deletes its remaining items.
    Item box(&list, Item::CheckBox, 7);
    box.setState(Item::NoChange);
    EXPECT_EQ(box.state(), Item::Off) << "a plain check box has no third state";
    EXPECT_EQ(box.type(), 7);
}

TEST(Q3CheckListItem, ARadioControllerKeepsOneChildOn)
{
    Family family(Item::RadioButtonController, Item::RadioButton);
    using S = Item::ToggleState;
    family.children[0]->setOn(true);
    EXPECT_EQ(family.states(), QList<S>({Item::On, Item::Off, Item::Off}));
    family.children[2]->setOn(true);
    EXPECT_EQ(family.states(), QList<S>({Item::Off, Item::Off, Item::On}));
    family.children[1]->setData(0, Qt::CheckStateRole, Qt::Checked);
    EXPECT_EQ(family.states(), QList<S>({Item::Off, Item::On, Item::Off}));
    // Clicking the button that is on leaves it on.
    family.children[1]->setData(0, Qt::CheckStateRole, Qt::Unchecked);
    EXPECT_EQ(family.states(), QList<S>({Item::Off, Item::On, Item::Off}));
    EXPECT_EQ(family.children[1]->data(0, Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

} // namespace
