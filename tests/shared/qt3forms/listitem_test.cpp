/*
 * Checks where new rows land in a tree widget when they are made with a parent alone or with a row
 * to follow. Each case builds its own tree with named rows and compares the texts read from top to
 * bottom. The last test builds nested check list items and reads their type codes back with the
 * same kind of iteration.
 */
#include "oxq3checklistitem.h"
#include "oxq3listitem.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList treeOrder(QTreeWidget& list)
{
    QStringList texts;
    // The iterator visits a parent before its children and then goes on to the next sibling, so
    // nested rows come out as they would read in a fully expanded tree.
    for (QTreeWidgetItemIterator it(&list); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

// Hands the item back so that a row can be made, labelled and kept in one expression.
OxQ3ListItem* named(OxQ3ListItem* item, const char* text)
{
    item->setText(0, QLatin1String(text));
    return item;
}

TEST(Q3ListItem, RowsGoWhereQt3PutThem)
{
    struct Case {
        const char* what;
        std::function<void(QTreeWidget&)> fill;
        QStringList order;
    };
    const std::vector<Case> cases = {
        {"top-level rows go first",
         [](QTreeWidget& list) {
             for (const char* text : {"A", "B", "C"})
                 named(new OxQ3ListItem(&list, 0), text);
         },
         {"C", "B", "A"}},
        {"a child goes first under its parent",
         [](QTreeWidget& list) {
             OxQ3ListItem* parent = named(new OxQ3ListItem(&list, 0), "P");
             named(new OxQ3ListItem(parent, 0), "a");
             named(new OxQ3ListItem(parent, 0), "b");
         },
         {"P", "b", "a"}},
        {"after a sibling of the same parent",
         [](QTreeWidget& list) {
             OxQ3ListItem* parent = named(new OxQ3ListItem(&list, 0), "P");
             OxQ3ListItem* c = named(new OxQ3ListItem(parent, 0), "c");
             OxQ3ListItem* b = named(new OxQ3ListItem(parent, 0), "b");
             named(new OxQ3ListItem(parent, 0), "a");
             // The children read a, b, c by now, as each went in on top. This one lands between b
             // and c, not at the end.
             named(new OxQ3ListItem(parent, b, 0), "after b");
             named(new OxQ3ListItem(parent, c, 0), "after c");
         },
         {"P", "a", "b", "after b", "c", "after c"}},
        {"after a row of another parent goes first",
         [](QTreeWidget& list) {
             OxQ3ListItem* other = named(new OxQ3ListItem(&list, 0), "Q");
             OxQ3ListItem* stranger = named(new OxQ3ListItem(other, 0), "q");
             OxQ3ListItem* parent = named(new OxQ3ListItem(&list, 0), "P");
             named(new OxQ3ListItem(parent, 0), "a");
             // The row to follow is a child of Q, so it has no place among P's children and the
             // new row goes to the top of P, above "a".
             named(new OxQ3ListItem(parent, stranger, 0), "after q");
         },
         {"P", "after q", "a", "Q", "q"}},
    };
    for (const Case& c : cases) {
        // A fresh list for each case, since rows left from an earlier one would show up in the
        // order.
        QTreeWidget list;
        c.fill(list);
        EXPECT_EQ(treeOrder(list), c.order) << c.what;
    }
}

// The rows of a save filter's tree, built as its frame builds them: each row
// after the one made before it, and the codes come back in tree order.
TEST(Q3ListItem, AFilterTreeIteratesItsCodesInTreeOrder)
{
    // The codes do not rise in tree order: NodeRow, 659458, is the root and TextRow, 659457, sits
    // below it. A list sorted by code would therefore fail the comparison.
    enum Code { TextRow = 659457, NodeRow = 659458, GroupRow = 659459, PropertyRow = 659460 };
    QTreeWidget list;
    auto* node = new OxQ3CheckListItem(&list, OxQ3CheckListItem::CheckBoxController, NodeRow);
    auto* properties = new OxQ3CheckListItem(node, OxQ3CheckListItem::CheckBoxController, TextRow);
    auto* group = new OxQ3CheckListItem(properties, OxQ3CheckListItem::CheckBoxController, GroupRow);
    auto* first = new OxQ3CheckListItem(group, OxQ3CheckListItem::CheckBox, PropertyRow);
    new OxQ3CheckListItem(group, first, OxQ3CheckListItem::CheckBox, PropertyRow);
    QList<int> codes;
    for (QTreeWidgetItemIterator it(&list); *it; ++it)
        codes << (*it)->type();
    EXPECT_EQ(codes, QList<int>({NodeRow, TextRow, GroupRow, PropertyRow, PropertyRow}));
}

} // namespace
