#pragma once

#include "kfbxlayerelementtemplate.h"
#include "kfbxvector4.h"

// Normals, one direct value per control point in what the writers write.
class FBXSDK_EXPORT KFbxLayerElementNormal : public KFbxLayerElementTemplate<KFbxVector4> {
public:
    explicit KFbxLayerElementNormal(const QString& name) : KFbxLayerElementTemplate(name) {}
};
