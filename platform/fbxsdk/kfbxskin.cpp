/*
 * Keeps a skin's clusters as plain pointers; the manager owns them, and forget drops one from the
 * list when it is destroyed.
 */
#include "kfbxskin.h"

#include "kfbxcluster.h"
#include "kfbxsdkmanager.h"

KFbxSkin* KFbxSkin::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxSkin(manager, name));
}

bool KFbxSkin::addCluster(KFbxCluster* cluster)
{
    if (!cluster || clusters.contains(cluster))
        return false;
    clusters.append(cluster);
    return true;
}

void KFbxSkin::forget(KFbxObject* gone)
{
    KFbxDeformer::forget(gone);
    dropFrom(clusters, gone);
}
