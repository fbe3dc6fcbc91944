#pragma once

#include "kfbxnodeattribute.h"

// A light. Its values are the properties "LightType" (0 point, 1
// directional, 2 spot), "CastLight", "Color" (three doubles, 0 to 1),
// "Intensity" (written as given: 100 is the readers' full strength) and
// "ConeAngle" (degrees, the file's "OuterAngle"). Intensity, Color and
// ConeAngle can be animated: their curves are "Intensity", "X"/"Y"/"Z" and
// "Cone angle".
class FBXSDK_EXPORT KFbxLight : public KFbxNodeAttribute {
public:
    enum ELightType { ePOINT = 0, eDIRECTIONAL = 1, eSPOT = 2 };

    static KFbxLight* create(KFbxSdkManager* manager, const QString& name);
    EAttributeType getAttributeType() const override { return eLIGHT; }

private:
    using KFbxNodeAttribute::KFbxNodeAttribute;
};
