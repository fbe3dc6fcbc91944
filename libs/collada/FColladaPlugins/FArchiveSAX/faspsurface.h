#pragma once

#include <memory>
#include <vector>

#include "OxaCollada_export.h"
#include "fasdocobject.h"

class FASDataSource;
class FCDGeometryNURBSSurface;
class FCDGeometryPSurface;

// Reads a "psurface" or "psurface_lod" element into a new NURBS surface of
// the container, or a "texture_surface" into the given surface: degrees,
// closed flags, sources, control vertices, trim groups and the texture
// surface. A "MAX3D" flip_normals parameter of the geometry's extra
// becomes the surface's flag and leaves the extra.
class OXACOLLADA_EXPORT FASPSurface : public FASDocObject {
public:
    FASPSurface(FASImportDocument& importDocument, FCDGeometryPSurface* container);
    FASPSurface(FASImportDocument& importDocument, FCDGeometryNURBSSurface* surface);
    ~FASPSurface() override;

    bool BeginElement(const char* name, const char** attributes) override;
    bool ChildElement(const char* name, const char** attributes) override;
    bool EndElement() override;

private:
    void TakeFlipNormals();

    FCDGeometryPSurface* m_container;
    FCDGeometryNURBSSurface* m_surface;
    std::vector<std::unique_ptr<FASDataSource>> m_sources;
};
