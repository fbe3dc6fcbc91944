#pragma once

#include <memory>
#include <vector>

#include "OxaCollada_export.h"
#include "fasobject.h"

class FASDataSource;
class FCDGeometryNURBSSurface;

// Reads a surface's "control_vertices": each input copies the values of
// one of the surface's sources (read before it) into the surface.
class OXACOLLADA_EXPORT FASPSurfaceControlVertices : public FASObject {
public:
    FASPSurfaceControlVertices(FCDGeometryNURBSSurface* surface, const std::vector<std::unique_ptr<FASDataSource>>& sources)
        : m_surface(surface), m_sources(sources)
    {
    }

    bool ChildElement(const char* name, const char** attributes) override;

private:
    FCDGeometryNURBSSurface* m_surface;
    const std::vector<std::unique_ptr<FASDataSource>>& m_sources;
};
