/*
 * Builds the tree by keeping a pointer to the open group: adding descends into the new group,
 * leaving climbs to its parent.
 */
#include "oxpz3grouptree.h"

void OxPz3GroupTree::addGroup(const QString& name)
{
    auto group = std::make_unique<OxPz3GroupNode>();
    group->name = name;
    group->parent = m_current;
    // Taken before the move empties group; it stays valid when the vector grows, since the node
    // itself does not move.
    OxPz3GroupNode* added = group.get();
    (m_current ? m_current->children : m_topLevel).push_back(std::move(group));
    m_current = added;
}

void OxPz3GroupTree::leaveGroup()
{
    // Leaving a top-level group makes current null, so the next group is added at the top level; a
    // further call changes nothing.
    if (m_current)
        m_current = m_current->parent;
}
