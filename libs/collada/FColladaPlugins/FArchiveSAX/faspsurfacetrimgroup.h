#pragma once

#include <cstddef>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FCDGeometryNURBSSurface;

// Reads a surface's "trim_group": a new trim group whose "spline"
// children become its trim splines.
class OXACOLLADA_EXPORT FASPSurfaceTrimGroup : public FASDocObject {
public:
    FASPSurfaceTrimGroup(FASImportDocument& importDocument, FCDGeometryNURBSSurface* surface)
        : FASDocObject(importDocument), m_surface(surface)
    {
    }

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryNURBSSurface* m_surface;
    size_t m_group = 0;
};
