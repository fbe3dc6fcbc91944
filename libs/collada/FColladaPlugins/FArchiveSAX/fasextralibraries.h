#pragma once

#include "OxaCollada_export.h"
#include "fasobject.h"

class FASImportDocument;

// Reads an extra of type "libraries": the libraries COLLADA 1.4.1 does not
// define (emitters), written inside its technique.
class OXACOLLADA_EXPORT FASExtraLibraries : public FASObject {
public:
    explicit FASExtraLibraries(FASImportDocument& importDocument, FASExtraLibraries* parent = nullptr)
        : m_importDocument(importDocument), m_parent(parent)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FASImportDocument& m_importDocument;
    FASExtraLibraries* m_parent;
};
