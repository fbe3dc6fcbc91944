#pragma once

#include "lufigbonelistitem.h"

#include <memory>
#include <vector>

class OxSkeleton;

// The bones of a figure in the core's bone order, each with its range in the
// figure's appended vertex and UV numbering.
class LuFigBoneList {
public:
    void build(const OxSkeleton* skeleton);
    void clear();
    int count() const { return int(items.size()); }
    LuFigBoneListItem* at(int index) const;
    LuFigBoneListItem* findByName(const QString& name) const;
    // The item of the bone's parent node; null without node or parent.
    LuFigBoneListItem* parentItem(const LuFigBoneListItem* item) const;
    // The first item whose vertex range holds `vertex`.
    LuFigBoneListItem* findByVertex(int vertex) const;
    void zeroAllWeights();

    int totalVertexCount = 0;
    int totalUvCount = 0;

private:
    std::vector<std::unique_ptr<LuFigBoneListItem>> items;
};
