/*
 * Keeps a bone's point indices and weights in two parallel lists, where entry i of one belongs to
 * entry i of the other.
 */
#include "kfbxcluster.h"

#include "kfbxnode.h"
#include "kfbxsdkmanager.h"

KFbxCluster* KFbxCluster::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxCluster(manager, name));
}

void KFbxCluster::addControlPointIndex(int index, double weight)
{
    if (index < 0)
        return;
    // Adding point 5 with 0.2 and then 0.7 leaves one entry, weighing 0.7.
    const int existing = indices.indexOf(index);
    if (existing >= 0) {
        weights[existing] = weight;
        return;
    }
    indices.append(index);
    weights.append(weight);
}

void KFbxCluster::forget(KFbxObject* gone)
{
    KFbxObject::forget(gone);
    // Clears the link so that getLink() does not return a dead node.
    if (gone == link)
        link = nullptr;
}
