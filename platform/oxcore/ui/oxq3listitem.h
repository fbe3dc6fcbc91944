#pragma once

#include "oxcore_export.h"

#include <QTreeWidgetItem>

// A row of a list as Qt 3 list views placed them: a new row at the top of a
// list goes first, a new row under a parent becomes its first child, and a
// row "after" a sibling follows it only when the sibling has the same
// parent (else it goes first among the parent's children). `type` is the
// caller's row code, as type() reports it.
class OXCORE_EXPORT OxQ3ListItem : public QTreeWidgetItem {
public:
    OxQ3ListItem(QTreeWidget* list, int type);
    OxQ3ListItem(QTreeWidgetItem* parent, int type);
    OxQ3ListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, int type);
};
