/*
 * Moves one node in and out of the list through restoreNode and forgetNode, which push no undo
 * items.
 */
#include "optnodelistpropertynoderemovedundoitem.h"

#include "optnodelistproperty.h"
#include "oxnode.h"

OptNodeListPropertyNodeRemovedUndoItem::OptNodeListPropertyNodeRemovedUndoItem(OptNodeListProperty* property, OxNode* node)
    : m_property(property), m_node(node)
{
}

void OptNodeListPropertyNodeRemovedUndoItem::undo()
{
    // Does nothing once the property or the node has been deleted.
    if (m_property && m_node)
        m_property->restoreNode(m_node);
}

void OptNodeListPropertyNodeRemovedUndoItem::redo()
{
    if (m_property && m_node)
        m_property->forgetNode(m_node);
}
