/*
 * Builds rows that insert themselves: the base constructor gets only the type, so the explicit
 * insert alone decides the position, and a null list or parent leaves the row unattached.
 */
#include "oxq3listitem.h"

OxQ3ListItem::OxQ3ListItem(QTreeWidget* list, int type) : QTreeWidgetItem(type)
{
    if (list)
        list->insertTopLevelItem(0, this);
}

OxQ3ListItem::OxQ3ListItem(QTreeWidgetItem* parent, int type) : QTreeWidgetItem(type)
{
    if (parent)
        parent->insertChild(0, this);
}

OxQ3ListItem::OxQ3ListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, int type) : QTreeWidgetItem(type)
{
    if (!parent)
        return;
    // With siblings A, B, C and `after` = B the index is 1 + 1 = 2, between B and C.
    const int index = after && after->parent() == parent ? parent->indexOfChild(after) + 1 : 0;
    parent->insertChild(index, this);
}
