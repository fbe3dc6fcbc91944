#pragma once

#include "kfbxgeometrybase.h"

// A morph target of a geometry: its control points hold the target
// positions of the geometry's points, index for index.
class FBXSDK_EXPORT KFbxShape : public KFbxGeometryBase {
public:
    static KFbxShape* create(KFbxSdkManager* manager, const QString& name);
    EAttributeType getAttributeType() const override { return eUNIDENTIFIED; }

private:
    using KFbxGeometryBase::KFbxGeometryBase;
};
