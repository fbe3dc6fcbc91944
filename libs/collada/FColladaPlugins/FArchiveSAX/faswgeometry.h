#pragma once

#include <string>

#include "OxaCollada_export.h"
#include "faswentity.h"

class FCDGeometry;
class FCDGeometryAnalytical;
class FCDGeometryMesh;
class FCDGeometryNURBSSurface;
class FCDGeometryPolygons;
class FCDGeometryPSurface;
class FCDGeometrySource;
class FCDGeometrySpline;
class FCDSpline;

// Writes a "geometry": the first level of detail as its mesh, splines or
// parametric surfaces, the further levels in order inside a "LODs" extra.
// Ids made for a level past the first carry "-lod" and its number, so no id
// repeats in the file.
class OXACOLLADA_EXPORT FASWGeometry : public FASWEntity {
public:
    FASWGeometry(FASExportDocument& exportDocument, FCDGeometry* geometry);
    ~FASWGeometry() override;

    void Write() override;

private:
    void WriteAnalytical(const FCDGeometryAnalytical* shape, size_t level);
    void WriteMesh(const FCDGeometryMesh* mesh, const char* element, const std::string& base);
    void WriteMeshSource(const FCDGeometrySource* source);
    void WritePolygonSet(const FCDGeometryPolygons* polygons, const std::string& base);
    void WriteSplines(const FCDGeometrySpline* splines, const char* element, const std::string& base);
    void WriteSplineBody(const FCDSpline* spline, const std::string& base, const std::string& suffix);
    void WriteSurfaces(const FCDGeometryPSurface* surfaces, const char* element, const std::string& base);
    void WriteSurfaceBody(const FCDGeometryNURBSSurface* surface, const std::string& base);

    FCDGeometry* m_geometry;
};
