#pragma once

#include "oxundoitem.h"

#include <QPair>
#include <QPointer>
#include <QVector>

class OxNode;
class OxScene;

// Adding or removing a node (with its descendants). While the node is out of
// the scene this record owns it, and deletes it with itself.
class OXCORE_EXPORT OxNodeUndoItem : public OxUndoItem {
public:
    // Places in the scene's node list, ascending, of a removed subtree.
    using Positions = QVector<QPair<int, QPointer<OxNode>>>;

    // `added`: the node was just added; otherwise just removed from
    // `formerParent` at `formerIndex`, its subtree from `positions`.
    OxNodeUndoItem(OxScene* scene, OxNode* node, bool added, OxNode* formerParent, int formerIndex,
                   const Positions& positions = Positions());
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
    Positions m_positions;
    bool m_added;
    bool m_ownsNode;
};
