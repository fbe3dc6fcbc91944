#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"
#include "fcdgeometryanalytical.h"

class FCDGeometry;

// Reads an analytical shape element, of a geometry or of a physics shape:
// the base of the handlers of each kind, which read the values.
class OXACOLLADA_EXPORT FASAnalytical : public FASDocObject {
public:
    FASAnalytical(FASImportDocument& importDocument, FCDGeometryAnalytical* analytical)
        : FASDocObject(importDocument), m_analytical(analytical)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;

    // The kind an element name stands for; false for any other name.
    static bool KindOf(const char* element, FCDGeometryAnalytical::Type& kind);
    // The element name of a kind; null for a kind outside the list.
    static const char* ElementOf(FCDGeometryAnalytical::Type kind);
    // The handler of the shape's kind.
    static FASAnalytical* MakeHandler(FASImportDocument& importDocument, FCDGeometryAnalytical* analytical);
    // A new shape of the named kind as the content of a geometry's level,
    // with its handler; null when the name is of no kind.
    static FASAnalytical* MakeGeometryShape(FASImportDocument& importDocument, FCDGeometry* geometry, const char* element,
                                            size_t level);

private:
    FCDGeometryAnalytical* m_analytical;
};
