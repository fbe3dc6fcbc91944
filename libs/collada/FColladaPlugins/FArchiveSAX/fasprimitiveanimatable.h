/*
 * Gathers an element's text in the document's shared text buffer and converts it once, when the
 * element ends. An animated parameter is registered at the start, before its text is read.
 */
#pragma once

#include "fasattributes.h"
#include "fasdocobject.h"
#include "fasimportdocument.h"
#include "fastextconversion.h"
#include "fcdparameteranimatablet.h"

// Reads a leaf element's text into an animatable parameter; a "sid" makes
// the parameter a target of animation channels.
template <class T, int Kind> class FASPrimitiveAnimatable : public FASDocObject {
public:
    FASPrimitiveAnimatable(FASImportDocument& importDocument, FCDParameterAnimatableT<T, Kind>& parameter)
        : FASDocObject(importDocument), m_parameter(parameter)
    {
    }

    bool BeginElement(const char*, const char** attributes) override
    {
        FASImportDocument& document = GetImportDocument();
        if (const char* sid = FindAttribute(attributes, "sid")) {
            // The sid is on the document's stack only while the parameter is registered, so it
            // must be pushed before and popped after.
            document.PushSid(sid);
            document.RegisterAnimated(&m_parameter);
            document.PopSid();
        }
        document.GetTextBuffer().clear();
        return true;
    }
    bool CharacterData(const char* text, int length) override
    {
        GetImportDocument().GetTextBuffer().append(text, size_t(length));
        return true;
    }
    bool EndElement() override
    {
        // Set is called only when the text converts, so text that cannot be read leaves the
        // parameter as it was.
        T value = m_parameter.Get();
        if (FASTextConversion::Read(GetImportDocument().GetTextBuffer(), value))
            m_parameter.Set(value);
        return true;
    }

private:
    FCDParameterAnimatableT<T, Kind>& m_parameter;
};
