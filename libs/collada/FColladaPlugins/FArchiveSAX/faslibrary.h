#pragma once

#include <cstring>

#include "fasasset.h"
#include "fasattributes.h"
#include "fasdocobject.h"
#include "fasextra.h"
#include "fasimportdocument.h"
#include "fcdlibrary.h"

// Reads a library element: its asset, its extra, and every other child as a
// new entity of class E read by a handler of class H (which checks the
// element name itself).
template <class E, class H> class FASLibrary : public FASDocObject {
public:
    FASLibrary(FASImportDocument& importDocument, FCDLibrary<E>* library) : FASDocObject(importDocument), m_library(library) {}

    bool BeginElement(const char*, const char** attributes) override
    {
        GetImportDocument().PushId(FindAttribute(attributes, "id"));
        return true;
    }
    bool ChildElement(const char* name, const char**) override
    {
        if (std::strcmp(name, "asset") == 0)
            PushChild(new FASAsset(GetImportDocument(), m_library->GetOrCreateAsset()));
        else if (std::strcmp(name, "extra") == 0)
            PushChild(new FASExtra(GetImportDocument(), m_library->GetExtra()));
        else
            PushChild(new H(GetImportDocument(), m_library->AddEntity()));
        return true;
    }
    bool EndElement() override
    {
        GetImportDocument().PopId();
        return true;
    }

private:
    FCDLibrary<E>* m_library;
};
