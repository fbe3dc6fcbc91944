#pragma once

#include "kfbxnodeattribute.h"

// A camera. Its values are the properties "InterestPosition" (three
// doubles), "CameraProjectionType" (0 perspective, 1 orthographic),
// "FieldOfView" (degrees), "FocalLength" (mm), "OrthoZoom", "NearPlane",
// "FarPlane", "AspectRatioMode", "AspectWidth" and "AspectHeight".
class FBXSDK_EXPORT KFbxCamera : public KFbxNodeAttribute {
public:
    enum EProjectionType { ePERSPECTIVE = 0, eORTHOGONAL = 1 };
    enum EAspectRatioMode { eWINDOW_SIZE = 0, eFIXED_RATIO = 1, eFIXED_RESOLUTION = 2, eFIXED_WIDTH = 3, eFIXED_HEIGHT = 4 };

    static KFbxCamera* create(KFbxSdkManager* manager, const QString& name);
    EAttributeType getAttributeType() const override { return eCAMERA; }

    void setAspect(EAspectRatioMode mode, double width, double height);
    void setNearPlane(double distance);
    void setFarPlane(double distance);

private:
    using KFbxNodeAttribute::KFbxNodeAttribute;
};
