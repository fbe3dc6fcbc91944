/*
 * Clears the attribute's link to its node when that node is destroyed.
 */
#include "kfbxnodeattribute.h"

#include "kfbxnode.h"

void KFbxNodeAttribute::forget(KFbxObject* gone)
{
    KFbxObject::forget(gone);
    if (gone == node)
        node = nullptr;
}
