#pragma once

#include <QString>

#include "kfbxlayerelementarray.h"

#include "fbxsdk_export.h"

// What a layer element's values are attached to and how they are found: the
// file's "ByVertice" (by control point), "ByPolygonVertex", "ByPolygon",
// "AllSame"; "Direct" or "IndexToDirect".
class FBXSDK_EXPORT KFbxLayerElement {
public:
    enum EMappingMode { eNONE, eBY_CONTROL_POINT, eBY_POLYGON_VERTEX, eBY_POLYGON, eBY_EDGE, eALL_SAME };
    enum EReferenceMode { eDIRECT, eINDEX, eINDEX_TO_DIRECT };

    virtual ~KFbxLayerElement() = default;
    QString getName() const { return name; }
    void setName(const QString& newName) { name = newName; }
    void setMappingMode(EMappingMode mode) { mapping = mode; }
    EMappingMode getMappingMode() const { return mapping; }
    void setReferenceMode(EReferenceMode mode) { reference = mode; }
    EReferenceMode getReferenceMode() const { return reference; }
    KFbxLayerElementArray<int>& getIndexArray() { return indices; }
    const KFbxLayerElementArray<int>& getIndexArray() const { return indices; }

protected:
    explicit KFbxLayerElement(const QString& name) : name(name) {}

private:
    QString name;
    EMappingMode mapping = eNONE;
    EReferenceMode reference = eDIRECT;
    KFbxLayerElementArray<int> indices;
};
