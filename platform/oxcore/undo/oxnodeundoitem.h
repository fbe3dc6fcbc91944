#pragma once

#include "oxundoitem.h"

#include <QPointer>

class OxNode;
class OxScene;

// Adding or removing a node (with its descendants). While the node is out of
// the scene this record owns it, and deletes it with itself.
class OXCORE_EXPORT OxNodeUndoItem : public OxUndoItem {
public:
    // `added`: the node was just added; otherwise just removed from
    // `formerParent` at `formerIndex`.
    OxNodeUndoItem(OxScene* scene, OxNode* node, bool added, OxNode* formerParent, int formerIndex);
    ~OxNodeUndoItem() override;
    void undo() override;
    void redo() override;

private:
    void putBack();
    void takeOut();
    QPointer<OxScene> m_scene;
    QPointer<OxNode> m_node;
    QPointer<OxNode> m_parent;
    int m_index;
    bool m_added;
    bool m_ownsNode;
};
