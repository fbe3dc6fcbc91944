#pragma once

#include "kfbxnodeattribute.h"

// A bone. A root (type 0) heads a skeleton; limbs (type 1) and limb nodes
// (type 2) are its bones, written as the readers' "LimbNode" models.
class FBXSDK_EXPORT KFbxSkeleton : public KFbxNodeAttribute {
public:
    enum ESkeletonType { eROOT = 0, eLIMB = 1, eLIMB_NODE = 2, eEFFECTOR = 3 };

    static KFbxSkeleton* create(KFbxSdkManager* manager, const QString& name);
    EAttributeType getAttributeType() const override { return eSKELETON; }

    void setSkeletonType(ESkeletonType type) { skeletonType = type; }
    ESkeletonType getSkeletonType() const { return skeletonType; }
    void setLimbLength(double length) { findProperty(QStringLiteral("LimbLength")).set(length); }
    double getLimbLength() { return findProperty(QStringLiteral("LimbLength")).getDouble(); }

private:
    using KFbxNodeAttribute::KFbxNodeAttribute;
    ESkeletonType skeletonType = eROOT;
};
