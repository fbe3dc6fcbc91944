#include "oxsavefilternodelistitem.h"

#include "oxnode.h"

OxSaveFilterNodeListItem::OxSaveFilterNodeListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxNode* node,
                                                   CheckType checkType)
    : OxSaveFilterListItem(parent, after, checkType, Rtti), m_node(node)
{
    showObject();
}

OxSaveFilterNodeListItem::OxSaveFilterNodeListItem(QTreeWidgetItem* parent, OxNode* node, CheckType checkType)
    : OxSaveFilterListItem(parent, checkType, Rtti), m_node(node)
{
    showObject();
}

OxSaveFilterNodeListItem::OxSaveFilterNodeListItem(QTreeWidget* list, OxNode* node, CheckType checkType)
    : OxSaveFilterListItem(list, checkType, Rtti), m_node(node)
{
    showObject();
}

void OxSaveFilterNodeListItem::showObject()
{
    if (const OxNode* node = m_node)
        showTexts(node->getLabel(), node->getName());
}
