#pragma once

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDGeometry;

// Reads the "LODs" extra of a geometry (and its "FCOLLADA" technique): each
// level element inserts a level of detail at its "level" (appended when
// absent or past the end) and is read like the first level's content.
class OXACOLLADA_EXPORT FASGeometryLODSTechnique : public FASDocObject {
public:
    FASGeometryLODSTechnique(FASImportDocument& importDocument, FCDGeometry* geometry)
        : FASDocObject(importDocument), m_geometry(geometry)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometry* m_geometry;
};
