/*
 * Makes shapes that belong to the manager from the start.
 */
#include "kfbxshape.h"

#include "kfbxsdkmanager.h"

KFbxShape* KFbxShape::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxShape(manager, name));
}
