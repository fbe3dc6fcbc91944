/*
 * Gives the children common to effect profiles their readers: parameters and extras go into the
 * profile, while images go into the document's library.
 */
#include "faseffectprofile.h"

#include <cstring>

#include "faseffectparameter.h"
#include "fasextra.h"
#include "fasimage.h"
#include "fasimportdocument.h"
#include "fcdeffectprofile.h"
#include "fcdimage.h"
#include "fcdlibrary.h"
#include "fcdocument.h"

FASObject* FASEffectProfile::MakeImageReader(FASImportDocument& importDocument)
{
    // The image is added to the library before its content is read, and the reader then fills that
    // same entity.
    return new FASImage(importDocument, importDocument.GetDocument()->GetImageLibrary()->AddEntity());
}

bool FASEffectProfile::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "newparam") == 0)
        PushChild(new FASEffectParameter(GetImportDocument(), &m_profile->GetParameters()));
    else if (std::strcmp(name, "image") == 0)
        PushChild(MakeImageReader(GetImportDocument()));
    else if (std::strcmp(name, "extra") == 0)
        PushChild(new FASExtra(GetImportDocument(), m_profile->GetExtra()));
    return true;
}
