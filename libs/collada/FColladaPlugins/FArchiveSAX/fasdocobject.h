#pragma once

#include "OxaCollada_export.h"
#include "fasobject.h"

class FASImportDocument;
class FCDocument;

// An import handler that reaches the document handler: the document being
// filled, the target path stack, the animated-value registry, the
// post-process list and the shared text buffer.
class OXACOLLADA_EXPORT FASDocObject : public FASObject {
public:
    explicit FASDocObject(FASImportDocument& importDocument) : m_importDocument(importDocument) {}

    // Runs after the root element ended, for handlers on the post-process
    // list: settles references that may point forward in the file.
    virtual bool PostProcess() { return true; }

protected:
    FASImportDocument& GetImportDocument() const { return m_importDocument; }
    FCDocument* GetDocument() const;

private:
    FASImportDocument& m_importDocument;
};
