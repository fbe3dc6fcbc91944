/*
 * Stores an annotation's name and the type implied by its value element's name, then hands the
 * element's text to a child reader that works on the annotation's own value string. The annotation
 * must therefore outlive both readers.
 */
#include "fasannotation.h"

#include <cstring>
#include <string>

#include "fasattributes.h"
#include "fascodes.h"
#include "fasprimitivedirect.h"
#include "fcdeffectparameter.h"
#include "fcdeffectparameterannotation.h"
#include "fuerror.h"

bool FASAnnotation::BeginElement(const char*, const char** attributes)
{
    if (const char* name = FindAttribute(attributes, "name"))
        m_annotation.name = name;
    return true;
}

bool FASAnnotation::ChildElement(const char* name, const char**)
{
    static const struct {
        const char* name;
        int32_t type;
    } VALUE_TYPES[] = {{"string", FCDEffectParameter::STRING},
                       {"bool", FCDEffectParameter::BOOLEAN},
                       {"int", FCDEffectParameter::INTEGER},
                       {"float", FCDEffectParameter::FLOAT}};
    for (const auto& entry : VALUE_TYPES)
        if (std::strcmp(name, entry.name) == 0) {
            // The type is set here because the child reader sees only a string; "float" gives
            // FLOAT while the number itself stays text.
            m_annotation.type = entry.type;
            PushChild(new FASPrimitiveDirect<std::string>(GetImportDocument(), m_annotation.value));
            return true;
        }
    FUError::Error(FUError::WARNING_LEVEL, FASCode::UNSUPPORTED_ANNOTATION, GetLineNumber());
    return true;
}
