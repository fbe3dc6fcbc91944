/*
 * Fills an effect technique while its element is read. The start takes the sid as the technique's
 * name and opens a sid scope, each known child gets a reader of its own, and the end closes the
 * scope. An unknown child is reported as a warning.
 */
#include "faseffecttechnique.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "faseffectcode.h"
#include "faseffectparameter.h"
#include "faseffectpass.h"
#include "faseffectprofile.h"
#include "fasimportdocument.h"
#include "fcdeffecttechnique.h"
#include "fuerror.h"

bool FASEffectTechnique::BeginElement(const char*, const char** attributes)
{
    const char* sid = FindAttribute(attributes, "sid");
    if (sid != nullptr)
        m_technique->SetName(sid);
    // Pushed even when there is no sid: EndElement pops without asking, and a skipped push would
    // make it drop an enclosing scope's entry.
    GetImportDocument().PushSid(sid);
    return true;
}

bool FASEffectTechnique::ChildElement(const char* name, const char**)
{
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "pass") == 0)
        PushChild(new FASEffectPass(document, m_technique->AddPass()));
    else if (std::strcmp(name, "newparam") == 0 || std::strcmp(name, "setparam") == 0)
        PushChild(new FASEffectParameter(document, &m_technique->GetParameters()));
    else if (FASEffectCode::IsCodeElement(name))
        PushChild(new FASEffectCode(document, m_technique->GetCodes().Add(FCDEffectCode::CODE)));
    else if (std::strcmp(name, "image") == 0)
        PushChild(FASEffectProfile::MakeImageReader(document));
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}

bool FASEffectTechnique::EndElement()
{
    GetImportDocument().PopSid();
    return true;
}
