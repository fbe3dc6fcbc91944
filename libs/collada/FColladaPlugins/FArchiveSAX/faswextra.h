#pragma once

#include "OxaCollada_export.h"
#include "faswdocobject.h"

class FCDENode;
class FCDETechnique;
class FCDEType;
class FCDExtra;

// Writes an extra: every type as an "extra" element, or, for techniques
// only, the default type's techniques into an element the caller opened.
// An extra without content or marked transient writes nothing.
class OXACOLLADA_EXPORT FASWExtra : public FASWDocObject {
public:
    FASWExtra(FASExportDocument& exportDocument, FCDExtra* extra, bool techniquesOnly = false)
        : FASWDocObject(exportDocument), m_extra(extra), m_techniquesOnly(techniquesOnly)
    {
    }

    void Write() override;

private:
    void WriteExtraType(FCDEType* type);
    void WriteExtraTechnique(FCDETechnique* technique);
    void WriteExtraNode(FCDENode* node);

    FCDExtra* m_extra;
    bool m_techniquesOnly;
};
