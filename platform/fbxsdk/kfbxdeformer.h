#pragma once

#include "kfbxobject.h"

// What changes a geometry's points; skins are the one kind written.
class FBXSDK_EXPORT KFbxDeformer : public KFbxObject {
public:
    enum EDeformerType { eUNIDENTIFIED, eSKIN };
    virtual EDeformerType getDeformerType() const = 0;

protected:
    using KFbxObject::KFbxObject;
};
