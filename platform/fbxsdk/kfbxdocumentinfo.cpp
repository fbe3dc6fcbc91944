/*
 * Creates a document info object and hands it to the manager.
 */
#include "kfbxdocumentinfo.h"

#include "kfbxsdkmanager.h"

KFbxDocumentInfo* KFbxDocumentInfo::create(KFbxSdkManager* manager, const QString& name)
{
    return manager->adopt(new KFbxDocumentInfo(manager, name));
}
