/*
 * Makes textures that belong to the manager from the start.
 */
#include "kfbxtexture.h"

#include "kfbxsdkmanager.h"

KFbxTexture* KFbxTexture::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxTexture(manager, name));
}
