#pragma once

#include "oxsavefilterlistitem.h"

class OxNode;

// A row of a scene node: its label and name.
class OxSaveFilterNodeListItem : public OxSaveFilterListItem {
public:
    enum { Rtti = 0xA1002 };

    OxSaveFilterNodeListItem(QTreeWidgetItem* parent, QTreeWidgetItem* after, OxNode* node, CheckType checkType);
    OxSaveFilterNodeListItem(QTreeWidgetItem* parent, OxNode* node, CheckType checkType);
    OxSaveFilterNodeListItem(QTreeWidget* list, OxNode* node, CheckType checkType);

    OxNode* getNode() const { return m_node; }

private:
    void showObject();

    OxNode* m_node;
};
