/*
 * Searches the pairs linearly, from either side, and gives null when nothing matches. Setting a
 * node twice updates its pair and leaves its replacement alone.
 */
#include "lunodexreflist.h"

LuNodeXrefListItem* LuNodeXrefList::at(int index) const
{
    return index >= 0 && index < count() ? items[size_t(index)].get() : nullptr;
}

LuNodeXrefListItem* LuNodeXrefList::findByNode(const OxNode* node) const
{
    for (const auto& item : items)
        if (item->node == node)
            return item.get();
    return nullptr;
}

LuNodeXrefListItem* LuNodeXrefList::findByFbxNode(const KFbxNode* fbxNode) const
{
    for (const auto& item : items)
        if (item->fbxNode == fbxNode)
            return item.get();
    return nullptr;
}

void LuNodeXrefList::set(OxNode* node, KFbxNode* fbxNode)
{
    if (LuNodeXrefListItem* item = findByNode(node)) {
        item->fbxNode = fbxNode;
        return;
    }
    auto item = std::make_unique<LuNodeXrefListItem>();
    item->node = node;
    item->fbxNode = fbxNode;
    // Each item has its own allocation, so pointers handed out earlier survive the vector's
    // growth, until clear().
    items.push_back(std::move(item));
}
