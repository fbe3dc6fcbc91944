#pragma once

#include <QStringList>
#include <QVector>

#include "kfbxobject.h"

class KFbxDocumentInfo;
class KFbxNode;
class KFbxPose;

// What one file holds: the node tree under the root node, the document
// information, the takes (animation stacks) and the poses.
class FBXSDK_EXPORT KFbxScene : public KFbxObject {
public:
    static KFbxScene* create(KFbxSdkManager* manager, const QString& name);
    // Destroys the scene with every object reachable from it (nodes,
    // attributes, materials, textures, deformers, clusters, shapes, poses,
    // the document information).
    void destroy() override;

    KFbxNode* getRootNode() const { return root; }
    void setDocumentInfo(KFbxDocumentInfo* info) { documentInfo = info; }
    KFbxDocumentInfo* getDocumentInfo() const { return documentInfo; }
    // The global camera setting "DefaultViewingMode", written with the global settings.
    void setDefaultViewingMode(int mode) { viewingMode = mode; }
    int getDefaultViewingMode() const { return viewingMode; }

    // A take that exists already is not made again (false).
    bool createTake(const QString& take);
    QStringList getTakeNames() const { return takes; }

    // False for a null pose or one the scene holds.
    bool addPose(KFbxPose* pose);
    int getPoseCount() const { return poses.size(); }
    KFbxPose* getPose(int i) const { return poses.value(i); }

    // Every object the scene reaches, each once, parents before what they hold.
    QVector<KFbxObject*> reachableObjects() const;

protected:
    void forget(KFbxObject* gone) override;

private:
    using KFbxObject::KFbxObject;
    KFbxNode* root = nullptr;
    KFbxDocumentInfo* documentInfo = nullptr;
    int viewingMode = 0;
    QStringList takes;
    QVector<KFbxPose*> poses;
};
