#pragma once

#include "fasdocobject.h"
#include "fasimportdocument.h"
#include "fastextconversion.h"

// Reads a leaf element's whole text and hands the value to a setter, which
// marks the object changed. Setters of small values take them by copy.
template <class C, class T, class Argument = const T&> class FASPrimitiveMutator : public FASDocObject {
public:
    using Setter = void (C::*)(Argument);

    FASPrimitiveMutator(FASImportDocument& importDocument, C* object, Setter setter)
        : FASDocObject(importDocument), m_object(object), m_setter(setter)
    {
        importDocument.GetTextBuffer().clear();
    }

    bool CharacterData(const char* text, int length) override
    {
        GetImportDocument().GetTextBuffer().append(text, size_t(length));
        return true;
    }
    bool EndElement() override
    {
        T value{};
        if (FASTextConversion::Read(GetImportDocument().GetTextBuffer(), value))
            (m_object->*m_setter)(value);
        return true;
    }

private:
    C* m_object;
    Setter m_setter;
};
