#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "faswobject.h"
#include "fcdparameteranimatablet.h"
#include "fustringconversion.h"

class FASExportDocument;

// A writer object that reaches the export document: the document being
// written, the target path stack and the animated-value registry.
class OXACOLLADA_EXPORT FASWDocObject : public FASWObject {
public:
    explicit FASWDocObject(FASExportDocument& exportDocument) : m_exportDocument(exportDocument) {}

protected:
    FASExportDocument& GetExportDocument() const { return m_exportDocument; }

    // An element holding an animatable value (a float, or the components of
    // a vector or colour separated by blanks). An animated value gets a sid,
    // the given one or else the element name, and is registered for the
    // animation export under it.
    template <class T, int Kind>
    void WriteAnimatable(const char* element, FCDParameterAnimatableT<T, Kind>& value, const char* sid = nullptr)
    {
        WriteAnimatableText(element, value, FUStringConversion::ToString(value.Get()), sid);
    }

private:
    void WriteAnimatableText(const char* element, FCDParameterAnimatable& value, const std::string& text, const char* sid);

    FASExportDocument& m_exportDocument;
};
