#pragma once

#include "oxq3listitem.h"

class OxNode;

// A garment's row of the panel list, open, over the rows of its panels;
// selecting it selects all of them.
class OptPanelListViewNodeItem : public OxQ3ListItem {
public:
    enum { RowType = 1003 };

    OptPanelListViewNodeItem(QTreeWidget* list, const OxNode* node);
};
