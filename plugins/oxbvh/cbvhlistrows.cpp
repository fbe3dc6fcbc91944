/*
 * Creates one row behind its siblings, by different means for child rows and for top rows.
 */
#include "cbvhlistrows.h"

#include "oxq3checklistitem.h"

#include <QTreeWidget>

QTreeWidgetItem* CBvhListRows::append(QTreeWidget* list, QTreeWidgetItem* parent, bool checkable)
{
    QTreeWidgetItem* item = nullptr;
    if (parent) {
        // Null for a parent without rows; the constructor that takes no predecessor then does, as
        // there is nothing to follow.
        QTreeWidgetItem* last = parent->childCount() ? parent->child(parent->childCount() - 1) : nullptr;
        if (checkable)
            item = last ? new OxQ3CheckListItem(parent, last, OxQ3CheckListItem::CheckBox, 0)
                        : new OxQ3CheckListItem(parent, OxQ3CheckListItem::CheckBox, 0);
        else
            item = last ? new OxQ3ListItem(parent, last, 0) : new OxQ3ListItem(parent, 0);
        // Child rows are in place by now and must not reach the top-row move below.
        return item;
    }
    if (checkable)
        item = new OxQ3CheckListItem(list, OxQ3CheckListItem::CheckBox, 0);
    else
        item = new OxQ3ListItem(list, 0);
    // A new top row goes first: it is moved behind the others.
    list->addTopLevelItem(list->takeTopLevelItem(list->indexOfTopLevelItem(item)));
    return item;
}
