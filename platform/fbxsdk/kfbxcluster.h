#pragma once

#include <QVector>

#include "kfbxobject.h"
#include "kfbxxmatrix.h"

class KFbxNode;

// The points that one bone moves, with their weights, and the bind
// matrices: the global transform of the mesh node (transform) and of the
// bone node (transform link) when the skin was bound.
class FBXSDK_EXPORT KFbxCluster : public KFbxObject {
public:
    enum ELinkMode { eNORMALIZE = 0, eADDITIVE = 1, eTOTAL1 = 2 };

    static KFbxCluster* create(KFbxSdkManager* manager, const QString& name);

    void setLink(KFbxNode* node) { link = node; }
    KFbxNode* getLink() const { return link; }
    void setLinkMode(ELinkMode mode) { linkMode = mode; }
    ELinkMode getLinkMode() const { return linkMode; }

    // A point added again gets the new weight in place of the old one.
    void addControlPointIndex(int index, double weight);
    int getControlPointIndicesCount() const { return indices.size(); }
    int getControlPointIndex(int i) const { return indices.value(i); }
    double getControlPointWeight(int i) const { return weights.value(i); }

    void setTransformMatrix(const KFbxXMatrix& matrix) { transform = matrix; }
    KFbxXMatrix getTransformMatrix() const { return transform; }
    void setTransformLinkMatrix(const KFbxXMatrix& matrix) { transformLink = matrix; }
    KFbxXMatrix getTransformLinkMatrix() const { return transformLink; }

protected:
    void forget(KFbxObject* gone) override;

private:
    using KFbxObject::KFbxObject;
    KFbxNode* link = nullptr;
    ELinkMode linkMode = eNORMALIZE;
    QVector<int> indices;
    QVector<double> weights;
    KFbxXMatrix transform;
    KFbxXMatrix transformLink;
};
