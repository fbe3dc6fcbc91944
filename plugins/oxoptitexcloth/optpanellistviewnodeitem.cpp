/*
 * Takes the node's label once, at construction, and keeps no node pointer.
 */
#include "optpanellistviewnodeitem.h"

#include "oxnode.h"

OptPanelListViewNodeItem::OptPanelListViewNodeItem(QTreeWidget* list, const OxNode* node) : OxQ3ListItem(list, RowType)
{
    setText(0, node->getLabel());
    setExpanded(true);
}
