#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDGeometry;

// Reads the "analytical" extra of a geometry (and its "FCOLLADA"
// technique): a shape there becomes the content of the first level.
class OXACOLLADA_EXPORT FASGeometryAnalyticalTechnique : public FASDocObject {
public:
    FASGeometryAnalyticalTechnique(FASImportDocument& importDocument, FCDGeometry* geometry)
        : FASDocObject(importDocument), m_geometry(geometry)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometry* m_geometry;
};
