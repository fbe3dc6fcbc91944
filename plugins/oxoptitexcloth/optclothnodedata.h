#pragma once

#include "oxelementdata.h"

class CClothModel;
class OxNode;

// The cloth state of a garment node: its engine model and drape cache.
class OptClothNodeData : public OxElementData {
    Q_OBJECT
public:
    OptClothNodeData();

    // The node's data item "OptClothNodeData", or null.
    static OptClothNodeData* find(const OxNode* node);

    // The engine model of the node's current shape, or null when the node,
    // its object, current shape or simulation data is missing.
    CClothModel* getClothModel() const;
    // Whether a drape of `frame` is cached.
    bool hasCachedFrame(int frame) const;
    // The lowest and highest layer of the model's panels; false without a
    // model (the outputs stay as they were when the model has no panel).
    bool getLayerRange(int& low, int& high) const;
    // Moves every panel's layer by `delta`, never taking the lowest below 1.
    void shiftLayers(int delta);

    // Where the animated drape is saved; empty for the scene file's folder.
    QString getCacheFolder() const { return m_cacheFolder; }
    void setCacheFolder(const QString& folder) { m_cacheFolder = folder; }

private:
    QString m_cacheFolder;
};
