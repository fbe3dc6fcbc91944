#pragma once

#include "oxelementdata.h"

class OxNode;

// The cloth state of a garment node: its engine model and drape cache.
class OptClothNodeData : public OxElementData {
    Q_OBJECT
public:
    OptClothNodeData();

    // The node's data item "OptClothNodeData", or null.
    static OptClothNodeData* find(const OxNode* node);

    // Whether a drape of `frame` is cached.
    bool hasCachedFrame(int frame) const;
};
