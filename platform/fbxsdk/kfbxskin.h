#pragma once

#include <QVector>

#include "kfbxdeformer.h"

class KFbxCluster;

// Binds a mesh to bones: one cluster per bone.
class FBXSDK_EXPORT KFbxSkin : public KFbxDeformer {
public:
    static KFbxSkin* create(KFbxSdkManager* manager, const QString& name);
    EDeformerType getDeformerType() const override { return eSKIN; }

    // False for a null cluster or one the skin already holds.
    bool addCluster(KFbxCluster* cluster);
    int getClusterCount() const { return clusters.size(); }
    KFbxCluster* getCluster(int i) const { return clusters.value(i); }

protected:
    void forget(KFbxObject* gone) override;

private:
    using KFbxDeformer::KFbxDeformer;
    QVector<KFbxCluster*> clusters;
};
