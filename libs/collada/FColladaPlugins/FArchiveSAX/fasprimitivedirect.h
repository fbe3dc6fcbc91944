/*
 * Gathers text chunks in the document's shared buffer and converts them together in EndElement, so
 * a value split between chunks is still read whole.
 */
#pragma once

#include "fasdocobject.h"
#include "fasimportdocument.h"
#include "fastextconversion.h"

// Reads a leaf element's whole text into a value.
template <class T> class FASPrimitiveDirect : public FASDocObject {
public:
    FASPrimitiveDirect(FASImportDocument& importDocument, T& value) : FASDocObject(importDocument), m_value(value)
    {
        // The constructor empties the shared buffer, so make the handler only when its element
        // starts.
        importDocument.GetTextBuffer().clear();
    }

    bool CharacterData(const char* text, int length) override
    {
        GetImportDocument().GetTextBuffer().append(text, size_t(length));
        return true;
    }
    bool EndElement() override
    {
        FASTextConversion::Read(GetImportDocument().GetTextBuffer(), m_value);
        return true;
    }

private:
    T& m_value;
};
