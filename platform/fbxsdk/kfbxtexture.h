/*
 * Holds the settings of one image map as plain values. The setters store what they are given
 * without checking it, and the getters hand it back, so the order of calls does not matter. A new
 * texture maps by UV with no offset, scaling or turn.
 */
#pragma once

#include "kfbxobject.h"

// An image map: the image's file name and how it is laid on the surface.
class FBXSDK_EXPORT KFbxTexture : public KFbxObject {
public:
    // The values count from 0 in the order written, so eBUMP_NORMAL_MAP is 5. A name inserted in
    // the middle would shift the numbers after it.
    enum ETextureUse { eSTANDARD, eSHADOW_MAP, eLIGHT_MAP, eSPHERICAL_REFLEXION_MAP, eSPHERE_REFLEXION_MAP, eBUMP_NORMAL_MAP };
    // Counted the same way: eUV, the start value, is 6.
    enum EMappingType { eNULL, ePLANAR, eSPHERICAL, eCYLINDRICAL, eBOX, eFACE, eUV, eENVIRONMENT };
    enum EMaterialUse { eMODEL_MATERIAL, eDEFAULT_MATERIAL };

    static KFbxTexture* create(KFbxSdkManager* manager, const QString& name);

    // The path is kept as given; whether the file exists is not checked here.
    void setFileName(const QString& path) { fileName = path; }
    QString getFileName() const { return fileName; }
    void setTextureUse(ETextureUse use) { textureUse = use; }
    ETextureUse getTextureUse() const { return textureUse; }
    void setMappingType(EMappingType type) { mappingType = type; }
    EMappingType getMappingType() const { return mappingType; }
    void setMaterialUse(EMaterialUse use) { materialUse = use; }
    EMaterialUse getMaterialUse() const { return materialUse; }
    void setSwapUV(bool swap) { swapUV = swap; }
    bool getSwapUV() const { return swapUV; }
    void setTranslation(double u, double v) { translation[0] = u, translation[1] = v; }
    void setScale(double u, double v) { scale[0] = u, scale[1] = v; }
    void setRotation(double u, double v, double w) { rotation[0] = u, rotation[1] = v, rotation[2] = w; }
    double getTranslationU() const { return translation[0]; }
    double getTranslationV() const { return translation[1]; }
    double getScaleU() const { return scale[0]; }
    double getScaleV() const { return scale[1]; }
    // The third angle passed to setRotation.
    double getRotationW() const { return rotation[2]; }

private:
    using KFbxObject::KFbxObject;
    QString fileName;
    ETextureUse textureUse = eSTANDARD;
    EMappingType mappingType = eUV;
    EMaterialUse materialUse = eMODEL_MATERIAL;
    bool swapUV = false;
    double translation[2] = {0, 0};
    // Starts at 1, not 0, because a scale of 0 would collapse the image coordinates.
    double scale[2] = {1, 1};
    double rotation[3] = {0, 0, 0};
};
