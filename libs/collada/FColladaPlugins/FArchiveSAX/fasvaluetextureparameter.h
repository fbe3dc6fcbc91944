#pragma once

#include <cstring>
#include <string>

#include "fasattributes.h"
#include "fasimportdocument.h"
#include "fasprimitiveanimatable.h"
#include "fasprimitivedirect.h"
#include "fassimpletextureparameter.h"
#include "fcdeffectparametert.h"

// Reads a shading channel that holds a value, a "param" naming one, or
// textures. A textured channel's value becomes white (or 1); a named one
// makes the channel's parameter a referencer of that name.
template <class P> class FASValueTextureParameter : public FASSimpleTextureParameter {
public:
    FASValueTextureParameter(FASImportDocument& importDocument, FCDEffectStandard* profile, int channel, P* parameter,
                             const char* valueElement, typename P::ValueType texturedValue)
        : FASSimpleTextureParameter(importDocument, profile, channel), m_parameter(parameter), m_valueElement(valueElement),
          m_texturedValue(texturedValue)
    {
    }

    bool BeginElement(const char*, const char** attributes) override
    {
        RegisterUnderSid(attributes);
        return true;
    }
    bool ChildElement(const char* name, const char** attributes) override
    {
        FASImportDocument& document = GetImportDocument();
        if (std::strcmp(name, "param") == 0) {
            const char* ref = FindAttribute(attributes, "ref");
            m_reference = ref != nullptr ? ref : "";
            if (m_reference.empty())
                PushChild(new FASPrimitiveDirect<std::string>(document, m_reference));
        } else if (std::strcmp(name, m_valueElement) == 0) {
            // The value reader registers the value under the element's own sid.
            PushChild(new FASPrimitiveAnimatable<typename P::ValueType, P::VALUE_KIND>(document, m_parameter->GetValue()));
        } else {
            return FASSimpleTextureParameter::ChildElement(name, attributes);
        }
        return true;
    }
    bool EndElement() override
    {
        if (HasTextures()) {
            m_parameter->SetValue(m_texturedValue);
        } else if (!m_reference.empty()) {
            m_parameter->SetParamType(FCDEffectParameter::REFERENCER);
            m_parameter->SetReference(m_reference);
        }
        return true;
    }

private:
    // The value's animations find it under the element's sid.
    void RegisterUnderSid(const char** attributes)
    {
        const char* sid = FindAttribute(attributes, "sid");
        if (sid == nullptr)
            return;
        FASImportDocument& document = GetImportDocument();
        document.PushSid(sid);
        document.RegisterAnimated(&m_parameter->GetValue());
        document.PopSid();
    }

    P* m_parameter;
    const char* m_valueElement;
    typename P::ValueType m_texturedValue;
    std::string m_reference;
};

using FASColorTextureParameter = FASValueTextureParameter<FCDEffectParameterColor4>;
using FASFloatTextureParameter = FASValueTextureParameter<FCDEffectParameterFloat>;
