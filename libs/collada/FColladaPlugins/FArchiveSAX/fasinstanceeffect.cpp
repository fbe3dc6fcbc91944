/*
 * Reads the link between a material and its effect. The effect is only recorded as a URI here,
 * because it may not have been read yet. Parameter values go to a child handler that fills the
 * material's own list, and hints are stored directly. The sid pushed at the start stays on the
 * target path until the end, so the parameters read in between lie below it.
 */
#include "fasinstanceeffect.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "faseffectparameter.h"
#include "fasimportdocument.h"
#include "fcdentityreference.h"
#include "fcdmaterial.h"
#include "fuerror.h"

bool FASInstanceEffect::BeginElement(const char*, const char** attributes)
{
    if (const char* url = FindAttribute(attributes, "url"))
        m_material->GetEffectReference()->SetUri(FUUri(url));
    else
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
    // Pushed even when there is no sid (null becomes an empty entry, which the target path leaves
    // out), because EndElement pops unconditionally and the two must balance.
    GetImportDocument().PushSid(FindAttribute(attributes, "sid"));
    return true;
}

bool FASInstanceEffect::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "setparam") == 0)
        PushChild(new FASEffectParameter(GetImportDocument(), &m_material->GetParameters()));
    else if (std::strcmp(name, "technique_hint") == 0)
        AddTechniqueHint(attributes);
    else
        FUError::Error(FUError::WARNING_LEVEL, FASCode::UNKNOWN_ELEMENT, GetLineNumber());
    return true;
}

void FASInstanceEffect::AddTechniqueHint(const char** attributes)
{
    // Only "ref" is required: without it a warning is raised and no hint is added. Platform and
    // profile are passed on without such a check.
    const char* reference = FindAttribute(attributes, "ref");
    if (reference == nullptr) {
        FUError::Error(FUError::WARNING_LEVEL, FASCode::MISSING_PROPERTY, GetLineNumber());
        return;
    }
    m_material->AddTechniqueHint(
        {FindAttributeText(attributes, "platform"), FindAttributeText(attributes, "profile"), reference});
}

bool FASInstanceEffect::EndElement()
{
    GetImportDocument().PopSid();
    return true;
}
