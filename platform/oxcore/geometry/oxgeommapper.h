#pragma once

#include "oxcore_export.h"

#include <QString>

class OxPolyMesh;

// Writes a mesh's geometry map (".kym"): its vertex count and, per facet, the
// vertex indices and the face groups, so that data made for one reading of a
// geometry file (morphs, maps) can later be matched to another.
//
// Layout (little-endian): "KYM1", u32 vertex count, u32 facet count, then per
// facet u8 corner count and u32 vertex indices, then u32 group count and per
// group a UTF-8 name (u32 length + bytes), u32 facet count and u32 facet
// numbers (triangles first, then quads, then polygons).
class OXCORE_EXPORT OxGeomMapper {
public:
    explicit OxGeomMapper(const OxPolyMesh* mesh) : m_mesh(mesh) {}

    // Writes the map; with `createFolders` missing folders are made first.
    bool save(const QString& mapPath, bool createFolders) const;
    // True when the map is missing or older than the geometry file it maps.
    static bool shouldWrite(const QString& mapPath, const QString& geometryPath);
    // Reads the vertex and facet counts of a map; false when it is not one.
    static bool readCounts(const QString& mapPath, int& vertices, int& facets);

private:
    const OxPolyMesh* m_mesh;
};
