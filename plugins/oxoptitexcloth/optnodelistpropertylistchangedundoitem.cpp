/*
 * Holds whichever list is not in force and trades it with the property's at each undo or redo. Its
 * nodes are guarded pointers, so those deleted meanwhile are left out.
 */
#include "optnodelistpropertylistchangedundoitem.h"

#include "optnodelistproperty.h"
#include "oxnode.h"

namespace {

QList<QPointer<OxNode>> guarded(const QList<OxNode*>& nodes)
{
    return QList<QPointer<OxNode>>(nodes.begin(), nodes.end());
}

} // namespace

OptNodeListPropertyListChangedUndoItem::OptNodeListPropertyListChangedUndoItem(OptNodeListProperty* property,
                                                                               const QList<OxNode*>& nodes)
    : m_property(property), m_nodes(guarded(nodes))
{
}

void OptNodeListPropertyListChangedUndoItem::undo()
{
    if (!m_property)
        return;
    // Must be read before setNodeList replaces it, since it becomes the held list for the next
    // call.
    const QList<OxNode*> current = m_property->getStoredNodes();
    QList<OxNode*> held;
    for (const QPointer<OxNode>& node : qAsConst(m_nodes))
        if (node)
            held.append(node);
    m_property->setNodeList(held);
    m_nodes = guarded(current);
}

void OptNodeListPropertyListChangedUndoItem::redo()
{
    undo();
}
