#pragma once

#include "oxq3checklistitem.h"

class OxNode;

// A row of the node-list dialog: a node (or "Nodeless" without one) with a
// check box. Figure rows and "Everything" are tristate: activating one cycles
// On → Off → its children's remembered states (NoChange) → On. On and Off
// pass down to every row below; tristate rows above work out their state
// from their children.
class OptMultiNodeListItem : public OxQ3CheckListItem {
public:
    enum { RowCode = 1001 };

    OptMultiNodeListItem(QTreeWidget* list, OxNode* node, bool tristate);
    OptMultiNodeListItem(QTreeWidgetItem* parent, OxNode* node, bool tristate);

    OxNode* getNode() const { return m_node; }
    bool isTristate() const { return m_tristate; }
    // As a click: the tristate cycle, or the plain toggle.
    void activate();
    // Sets the state, passes On and Off down and updates the tristate rows above.
    void changeState(ToggleState state);

    // The tristate rows of this subtree, deepest first, take their state
    // from their children.
    void workOutTree();

    void setData(int column, int role, const QVariant& value) override;

private:
    void init();
    void rememberStates();
    void recallStates();
    void workOutFromChildren();
    OptMultiNodeListItem* nodeChild(int index) const;

    bool m_tristate;
    OxNode* m_node;
    ToggleState m_remembered = On;
};
