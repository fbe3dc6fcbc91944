#pragma once

#include "kfbxobject.h"

class KFbxNode;

// What a node is: a mesh, a camera, a light, a bone … One attribute serves one node.
class FBXSDK_EXPORT KFbxNodeAttribute : public KFbxObject {
public:
    enum EAttributeType {
        eUNIDENTIFIED = 0,
        eNULL = 1,
        eMARKER = 2,
        eSKELETON = 3,
        eMESH = 4,
        eNURB = 5,
        ePATCH = 6,
        eCAMERA = 7,
        eLIGHT = 8
    };

    virtual EAttributeType getAttributeType() const = 0;
    // The node that carries the attribute, or null.
    KFbxNode* getNode() const { return node; }

protected:
    using KFbxObject::KFbxObject;
    void forget(KFbxObject* gone) override;

private:
    friend class KFbxNode;
    KFbxNode* node = nullptr;
};
