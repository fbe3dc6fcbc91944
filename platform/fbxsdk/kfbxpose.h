#pragma once

#include <QVector>

#include "kfbxobject.h"
#include "kfbxxmatrix.h"

class KFbxNode;

// A list of nodes with a matrix each: a bind pose (the skin's bind
// transforms, global matrices) or a rest pose.
class FBXSDK_EXPORT KFbxPose : public KFbxObject {
public:
    static KFbxPose* create(KFbxSdkManager* manager, const QString& name);

    void setIsBindPose(bool bindPose) { bind = bindPose; }
    bool isBindPose() const { return bind; }

    // Adds the node with its matrix and returns its index. A node already in
    // the pose keeps its index and takes the new matrix; -1 for a null node.
    // `multipleBindPose` allows the node in other bind poses too, which this
    // model always does.
    int add(KFbxNode* node, const KFbxXMatrix& matrix, bool localMatrix = false, bool multipleBindPose = true);
    // The node's index, or -1.
    int find(const KFbxNode* node) const;
    bool contains(const KFbxNode* node) const { return find(node) >= 0; }
    int getCount() const { return entries.size(); }
    KFbxNode* getNode(int i) const { return i >= 0 && i < entries.size() ? entries[i].node : nullptr; }
    KFbxXMatrix getMatrix(int i) const { return i >= 0 && i < entries.size() ? entries[i].matrix : KFbxXMatrix(); }
    bool isLocalMatrix(int i) const { return i >= 0 && i < entries.size() && entries[i].local; }

protected:
    void forget(KFbxObject* gone) override;

private:
    using KFbxObject::KFbxObject;
    struct Entry {
        KFbxNode* node;
        KFbxXMatrix matrix;
        bool local;
    };
    bool bind = false;
    QVector<Entry> entries;
};
