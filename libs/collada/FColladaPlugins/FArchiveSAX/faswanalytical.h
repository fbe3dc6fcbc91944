#pragma once

#include "OxaCollada_export.h"
#include "faswdocobject.h"

class FCDGeometryAnalytical;

// Writes one analytical shape element, of a geometry or of a physics shape:
// its material symbol and the values of its kind.
class OXACOLLADA_EXPORT FASWAnalytical : public FASWDocObject {
public:
    FASWAnalytical(FASExportDocument& exportDocument, const FCDGeometryAnalytical* analytical)
        : FASWDocObject(exportDocument), m_analytical(analytical)
    {
    }

    void Write() override;

private:
    const FCDGeometryAnalytical* m_analytical;
};
