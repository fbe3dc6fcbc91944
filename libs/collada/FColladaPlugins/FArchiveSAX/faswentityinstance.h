#pragma once

#include "OxaCollada_export.h"
#include "faswdocobject.h"

class FCDEntityInstance;

// Writes an instance element named after its entity's kind: sid, name,
// url and extra.
class OXACOLLADA_EXPORT FASWEntityInstance : public FASWDocObject {
public:
    FASWEntityInstance(FASExportDocument& exportDocument, FCDEntityInstance* instance);

    void Write() override;

protected:
    // Opens the element named after the entity's kind and writes sid, name
    // and url.
    void WriteInstanceStart();
    // The extra, then the element closed.
    void WriteInstanceEnd();

private:
    FCDEntityInstance* m_instance;
};
