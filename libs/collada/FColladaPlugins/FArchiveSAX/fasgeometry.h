#pragma once

#include <cstddef>

#include "OxaCollada_export.h"
#include "fasentity.h"

class FCDGeometry;

// Reads a "geometry" element: its mesh (or convex mesh), spline or
// parametric surface as the first level of detail, the further levels of
// its "LODs" extra and the shapes of its "analytical" extra.
class OXACOLLADA_EXPORT FASGeometry : public FASEntity {
public:
    FASGeometry(FASImportDocument& importDocument, FCDGeometry* geometry);

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

    // The handler of a level's content element ("mesh", "spline_lod" ...)
    // over that content of the level, made when missing; null for other names.
    static FASObject* MakeContentHandler(FASImportDocument& importDocument, FCDGeometry* geometry, const char* name,
                                         size_t level);

private:
    FCDGeometry* m_geometry;
};
