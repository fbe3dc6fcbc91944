#pragma once

#include "kfbxlayerelementtemplate.h"
#include "kfbxvector2.h"

// Texture coordinates; with mapping by polygon vertex and reference index
// to direct, the mesh's polygons fill the indices as their corners are added.
class FBXSDK_EXPORT KFbxLayerElementUV : public KFbxLayerElementTemplate<KFbxVector2> {
public:
    explicit KFbxLayerElementUV(const QString& name) : KFbxLayerElementTemplate(name) {}
};
