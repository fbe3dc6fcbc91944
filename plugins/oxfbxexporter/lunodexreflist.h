#pragma once

#include <memory>
#include <vector>

class KFbxNode;
class OxNode;

// An application node and the FBX node made for it; the replacement stands
// in for it when conforming bones are locked to the bones they follow.
struct LuNodeXrefListItem {
    OxNode* node = nullptr;
    KFbxNode* fbxNode = nullptr;
    KFbxNode* replacement = nullptr;
};

// The pairing of application nodes with the FBX nodes made for them.
class LuNodeXrefList {
public:
    int count() const { return int(items.size()); }
    LuNodeXrefListItem* at(int index) const;
    LuNodeXrefListItem* findByNode(const OxNode* node) const;
    LuNodeXrefListItem* findByFbxNode(const KFbxNode* fbxNode) const;
    // The node's item gets the FBX node; an item is appended when there is none.
    void set(OxNode* node, KFbxNode* fbxNode);
    void clear() { items.clear(); }

private:
    std::vector<std::unique_ptr<LuNodeXrefListItem>> items;
};
