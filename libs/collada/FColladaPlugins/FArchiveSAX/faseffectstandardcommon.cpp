/*
 * Reads the common technique directly into its profile, which holds the parameters, the shading
 * model and the extra. The lighting type serves as the sign that a model was found: it is set to
 * UNKNOWN on construction, changed by a model child and checked at the end.
 */
#include "faseffectstandardcommon.h"

#include <cstring>

#include "fasattributes.h"
#include "fascodes.h"
#include "faseffectparameter.h"
#include "faseffectstandardextra.h"
#include "faseffectstandardprogram.h"
#include "fasextra.h"
#include "fasimportdocument.h"
#include "fcdeffectstandard.h"
#include "fuerror.h"

FASEffectStandardCommon::FASEffectStandardCommon(FASImportDocument& importDocument, FCDEffectStandard* profile)
    : FASDocObject(importDocument), m_profile(profile)
{
    // Clears any earlier type, so that EndElement can tell whether this technique named a model.
    m_profile->SetLightingType(FCDEffectStandard::UNKNOWN);
}

bool FASEffectStandardCommon::BeginElement(const char*, const char** attributes)
{
    if (const char* sid = FindAttribute(attributes, "sid")) {
        GetImportDocument().PushSid(sid);
        // Both attributes are optional; the flags make EndElement pop only what was pushed here.
        m_sidPushed = true;
    }
    if (const char* id = FindAttribute(attributes, "id")) {
        GetImportDocument().PushId(id);
        m_idPushed = true;
    }
    return true;
}

bool FASEffectStandardCommon::ChildElement(const char* name, const char** attributes)
{
    static const char* const MODELS[] = {"constant", "lambert", "phong", "blinn"};
    FASImportDocument& document = GetImportDocument();
    if (std::strcmp(name, "newparam") == 0) {
        PushChild(new FASEffectParameter(document, &m_profile->GetParameters()));
        return true;
    }
    if (std::strcmp(name, "extra") == 0) {
        const char* type = FindAttribute(attributes, "type");
        // An extra with a type is kept as generic data. One with no type or an empty one may hold
        // additions to the shading model and goes to the reader that looks for them.
        if (type != nullptr && *type != 0)
            PushChild(new FASExtra(document, m_profile->GetExtra()));
        else
            PushChild(new FASEffectStandardExtra(document, m_profile));
        return true;
    }
    // The enumeration value is the index into MODELS, so the two orders must agree: "phong", at
    // index 2, gives LightingType(2).
    for (int model = FCDEffectStandard::CONSTANT; model <= FCDEffectStandard::BLINN; ++model)
        if (std::strcmp(name, MODELS[model]) == 0) {
            m_profile->SetLightingType(FCDEffectStandard::LightingType(model));
            // True marks the program of the technique itself, which fills in defaults for what it
            // does not mention.
            PushChild(new FASEffectStandardProgram(document, m_profile, true));
            return true;
        }
    return true;
}

bool FASEffectStandardCommon::EndElement()
{
    if (m_profile->GetLightingType() == FCDEffectStandard::UNKNOWN) {
        // The type is replaced before the error is raised, so the profile never leaves here as
        // UNKNOWN.
        m_profile->SetLightingType(FCDEffectStandard::LAMBERT);
        FUError::Error(FUError::ERROR_LEVEL, FASCode::MISSING_PROGRAM, GetLineNumber());
    }
    if (m_idPushed)
        GetImportDocument().PopId();
    if (m_sidPushed)
        GetImportDocument().PopSid();
    return true;
}
