#pragma once

#include "OxaCollada_export.h"
#include "faswobject.h"

class FASExportDocument;

// A writer object that reaches the export document: the document being
// written, the target path stack and the animated-value registry.
class OXACOLLADA_EXPORT FASWDocObject : public FASWObject {
public:
    explicit FASWDocObject(FASExportDocument& exportDocument) : m_exportDocument(exportDocument) {}

protected:
    FASExportDocument& GetExportDocument() const { return m_exportDocument; }

private:
    FASExportDocument& m_exportDocument;
};
