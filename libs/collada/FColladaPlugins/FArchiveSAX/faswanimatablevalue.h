#pragma once

#include <string>

#include "fasexportdocument.h"
#include "faswdocobject.h"
#include "fcdparameteranimatablet.h"
#include "fustringconversion.h"

// Writes an animatable value as one element holding its numbers. An
// animated value gets the sid (the element name when none is given) and is
// registered for the animation export.
template <class Parameter> class FASWAnimatableValue : public FASWDocObject {
public:
    FASWAnimatableValue(FASExportDocument& exportDocument, const char* element, Parameter& value, const char* sid = nullptr)
        : FASWDocObject(exportDocument), m_element(element), m_value(value), m_sid(sid != nullptr ? sid : element)
    {
    }

    void Write() override
    {
        OpenElement(m_element);
        GetExportDocument().RegisterAnimated(&m_value, m_sid.c_str());
        AddText(FUStringConversion::ToString(m_value.Get()));
        CloseElement();
    }

private:
    const char* m_element;
    Parameter& m_value;
    std::string m_sid;
};

using FASWAnimatableFloat = FASWAnimatableValue<FCDParameterAnimatableFloat>;
using FASWAnimatableVector = FASWAnimatableValue<FCDParameterAnimatableVector3>;
using FASWAnimatableColor3 = FASWAnimatableValue<FCDParameterAnimatableColor3>;
using FASWAnimatableColor = FASWAnimatableValue<FCDParameterAnimatableColor4>;
