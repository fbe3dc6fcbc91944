#pragma once

class QTreeWidget;
class QTreeWidgetItem;

// Rows of the BVH dialogs' lists in the order of their records: each new row
// follows its elder siblings (Qt 3's rows go first unless told whom to follow).
class CBvhListRows {
public:
    // A row, or a check-box row, at the end of `parent`'s rows (the list's top rows for null).
    static QTreeWidgetItem* append(QTreeWidget* list, QTreeWidgetItem* parent, bool checkable = false);
};
