/*
 * Keeps at most one entry per node, each with a matrix and a flag for local matrices; lookups scan
 * the list in order.
 */
#include "kfbxpose.h"

#include "kfbxnode.h"
#include "kfbxsdkmanager.h"

KFbxPose* KFbxPose::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxPose(manager, name));
}

int KFbxPose::add(KFbxNode* node, const KFbxXMatrix& matrix, bool localMatrix, bool)
{
    if (!node)
        return -1;
    const int existing = find(node);
    if (existing >= 0) {
        entries[existing].matrix = matrix;
        entries[existing].local = localMatrix;
        return existing;
    }
    entries.append({node, matrix, localMatrix});
    return entries.size() - 1;
}

int KFbxPose::find(const KFbxNode* node) const
{
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].node == node)
            return i;
    return -1;
}

void KFbxPose::forget(KFbxObject* gone)
{
    KFbxObject::forget(gone);
    // Going backwards, a removal shifts only entries that were already checked. Later entries lose
    // one from their index.
    for (int i = entries.size() - 1; i >= 0; --i)
        if (entries[i].node == gone)
            entries.remove(i);
}
