#pragma once

#include "kfbxlayerelement.h"

// Which of the node's materials each polygon uses: an index per polygon
// (mapping by polygon, reference index to direct). The mesh that owns the
// element fills the indices from the polygons' material numbers.
class FBXSDK_EXPORT KFbxLayerElementMaterial : public KFbxLayerElement {
public:
    explicit KFbxLayerElementMaterial(const QString& name) : KFbxLayerElement(name) {}
};
