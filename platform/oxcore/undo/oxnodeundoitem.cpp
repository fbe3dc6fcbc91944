/*
 * Moves a node in and out of the scene, with the added flag choosing the direction for undo and
 * redo. m_ownsNode follows each move, so the destructor deletes only a node that is out.
 */
#include "oxnodeundoitem.h"

#include "oxnode.h"
#include "oxscene.h"

OxNodeUndoItem::OxNodeUndoItem(OxScene* scene, OxNode* node, bool added, OxNode* formerParent, int formerIndex,
                               const Positions& positions)
    : m_scene(scene), m_node(node), m_parent(formerParent), m_index(formerIndex), m_positions(positions), m_added(added),
      m_ownsNode(!added)
{
}

OxNodeUndoItem::~OxNodeUndoItem()
{
    if (m_ownsNode && m_node)
        OxNode::deleteOutOfScene(m_node.data());
}

void OxNodeUndoItem::putBack()
{
    if (!m_scene || !m_node)
        return;
    m_scene->reinsertNodes(m_positions);
    if (m_parent)
        m_parent->insertNodeChild(m_node, m_index, false);
    m_scene->addNode(m_node);
    m_ownsNode = false;
}

void OxNodeUndoItem::takeOut()
{
    if (!m_scene || !m_node)
        return;
    // Read while the node is still in the scene, as putBack needs all three. Without a parent the
    // index is -1 and putBack skips the parent.
    m_parent = m_node->getNodeParent();
    m_index = m_parent ? m_parent->getNodeChildIndex(m_node) : -1;
    m_positions = m_scene->subtreePositions(m_node);
    m_scene->removeNode(m_node);
    m_ownsNode = true;
}

void OxNodeUndoItem::undo()
{
    m_added ? takeOut() : putBack();
}

void OxNodeUndoItem::redo()
{
    m_added ? putBack() : takeOut();
}
