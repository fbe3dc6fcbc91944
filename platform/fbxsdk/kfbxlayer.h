#pragma once

#include <memory>

#include "kfbxlayerelementmaterial.h"
#include "kfbxlayerelementnormal.h"
#include "kfbxlayerelementuv.h"

#include "fbxsdk_export.h"

// One layer of a geometry: its material, UV and normal elements, each
// owned by the layer once set (setting one replaces the one before).
class FBXSDK_EXPORT KFbxLayer {
public:
    enum ELayerElementType { eDIFFUSE_TEXTURES };

    void setMaterials(KFbxLayerElementMaterial* element) { materials.reset(element); }
    KFbxLayerElementMaterial* getMaterials() const { return materials.get(); }
    // UVs serve the diffuse textures, the only texture channel written.
    void setUVs(KFbxLayerElementUV* element, ELayerElementType type = eDIFFUSE_TEXTURES) { uvs.reset(element); }
    KFbxLayerElementUV* getUVs(ELayerElementType type = eDIFFUSE_TEXTURES) const { return uvs.get(); }
    void setNormals(KFbxLayerElementNormal* element) { normals.reset(element); }
    KFbxLayerElementNormal* getNormals() const { return normals.get(); }

private:
    std::unique_ptr<KFbxLayerElementMaterial> materials;
    std::unique_ptr<KFbxLayerElementUV> uvs;
    std::unique_ptr<KFbxLayerElementNormal> normals;
};
