#pragma once

#include "kfbxobject.h"

// What a file says about itself: title, subject, author, keywords, revision, comment.
class FBXSDK_EXPORT KFbxDocumentInfo : public KFbxObject {
public:
    static KFbxDocumentInfo* create(KFbxSdkManager* manager, const QString& name);

    QString title, subject, author, keywords, revision, comment;

private:
    using KFbxObject::KFbxObject;
};
